/*
 * Builds the two kinds of text field used in chat rows, both closed to selection and to the
 * pointer. The format is set before the text, so the text goes in with its font, size and colour
 * already in place.
 */
#include "view/chat/ChatRowText.h"

std::shared_ptr<qor::TextField> ChatRowText::line(const std::string& text, uint32_t colour, bool bold) {
    auto field = std::make_shared<qor::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(qor::TextFormat(FONT, FONT_SIZE, colour, bold));
    field->setAutoSize(qor::TextFieldAutoSize::Left);
    field->setText(text);
    return field;
}

std::shared_ptr<qor::TextField> ChatRowText::wrapped(const std::string& text, uint32_t colour, double width) {
    auto field = std::make_shared<qor::TextField>();
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setDefaultTextFormat(qor::TextFormat(FONT, FONT_SIZE, colour));
    field->setMultiline(true);
    field->setWordWrap(true);
    // With word wrap on, the width is fixed here and automatic sizing is left to settle the
    // height.
    field->setWidth(width);
    field->setAutoSize(qor::TextFieldAutoSize::Left);
    field->setText(text);
    return field;
}
