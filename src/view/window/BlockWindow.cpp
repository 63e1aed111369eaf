/*
 * Loads the art and fills its notice field; without that field, setNotice does nothing.
 */
#include "view/window/BlockWindow.h"

#include "view/ArtLibrary.h"

BlockWindow::BlockWindow() {
    setName("blockWindow");
    addContent(ART_CLASS);
    notice_ = ArtLibrary::part<qor::TextField>(content, "notice", ART_CLASS);
}

void BlockWindow::setNotice(const std::string& text) {
    if (notice_) notice_->setText(text);
}
