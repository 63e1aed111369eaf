#include "com/tellory/controls/QORDyamicScrollBar.h"

#include <algorithm>

void QORDyamicScrollBar::update() {
    VerticalScrollbar::update();
    setVisible(overflow() > 0);
}

double QORDyamicScrollBar::thumbLength() const {
    const double content = visibleHeight_ + overflow();
    if (content <= 0) return trackLength();
    // Never smaller than the bar is wide, so it can still be grabbed.
    return std::clamp(trackLength() * visibleHeight_ / content, std::min(barWidth_, trackLength()),
                      trackLength());
}
