#include "view/window/BlockWindow.h"

#include "view/ArtLibrary.h"

BlockWindow::BlockWindow() {
    addContent(ART_CLASS);
    notice_ = ArtLibrary::part<qor::TextField>(content, "notice", ART_CLASS);
}

void BlockWindow::setNotice(const std::string& text) {
    if (notice_) notice_->setText(text);
}
