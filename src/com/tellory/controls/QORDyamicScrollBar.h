// QORDyamicScrollBar: the vertical scroll bar whose thumb grows and shrinks with the share of
// the content that is visible, and which hides itself while the content fits. Main thread only.
#pragma once
#include "com/tellory/controls/VerticalScrollbar.h"

class QORDyamicScrollBar : public VerticalScrollbar {
  public:
    using VerticalScrollbar::VerticalScrollbar;

    void update() override;

    const char* kindName() const override { return "QORDyamicScrollBar"; }

  protected:
    double thumbLength() const override;
};
