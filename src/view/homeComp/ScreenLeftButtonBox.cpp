/*
 * Builds the button column from its art and finds a button's code by searching the BUTTONS table
 * in order.
 */
#include "view/homeComp/ScreenLeftButtonBox.h"

ScreenLeftButtonBox::ScreenLeftButtonBox() {
    setName("screenLeftButtonBox");
    addContent(ART_CLASS);
}

std::string ScreenLeftButtonBox::codeOf(std::string_view part) {
    for (const auto& b : BUTTONS) {
        if (part == b.part) return b.code;
    }
    return {};
}
