// ScreenLeftButtonBox: a column of twelve screen buttons built on the art class
// "_ScreenLeftButtonBox", whose art it exposes as content. It holds no state; the HUD panel wires
// its buttons and keeps the selection. Each button's part name names the screen code it sends.
// Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "view/BaseView.h"

class ScreenLeftButtonBox : public BaseView {
public:
    static constexpr const char* ART_CLASS = "_ScreenLeftButtonBox";

    struct Button {
        const char* part;
        const char* code;
    };
    static constexpr Button BUTTONS[12] = {
        {"qorStoreBtn", "allies"},         {"profileBtn", "profile"},       {"inventoryBtn", "inventory"},
        {"gulioBtn", "gulio"},             {"battleBtn", "battle"},         {"huntBtn", "hunt"},
        {"mineBtn", "mine"},               {"marketBtn", "market"},         {"myWallBtn", "mywall"},
        {"blackSmithBtn", "blackSmith"},   {"auctionHouseBtn", "auctionHouseBtn"},
        {"QORSotoreBtn", "QORSotoreBtn"},
    };

    ScreenLeftButtonBox();

    // The code a button of this box sends, by its part name; "" for a name that is none of them.
    static std::string codeOf(std::string_view part);

    using BaseView::content;

    const char* kindName() const override { return "ScreenLeftButtonBox"; }
};
