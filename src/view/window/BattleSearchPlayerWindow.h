// BattleSearchPlayerWindow: the battle page's player search (art "_BattleSearchPlayerWindow"): the
// player's own name, a name field ("Player Search" placeholder, at most 200 characters, focused
// when the window is shown), a back button and a search button. Search takes the field's text
// without the blanks around it; an empty name gives a notice and the window stays open, any other
// raises ON_SEARCH_PLAYER_BY_NAME (an ObjectDataEvent whose data is the name, a std::string) on
// the window and closes it. Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/window/BaseWindow.h"

class TextFocusInput;

class BattleSearchPlayerWindow : public BaseWindow {
public:
    static constexpr const char* ART_CLASS = "_BattleSearchPlayerWindow";
    static constexpr const char* ON_SEARCH_PLAYER_BY_NAME = "onSearchPlayerByName";
    static constexpr const char* PLACEHOLDER = "Player Search";
    static constexpr const char* EMPTY_NAME_NOTICE = "Please enter the name of the player to search for.";

    BattleSearchPlayerWindow();
    ~BattleSearchPlayerWindow() override;

    void open(const std::string& effect = NO_EFFECT) override;
    void onSearch();
    void onBack();

    const std::shared_ptr<TextFocusInput>& input() const { return input_; }

    const char* kindName() const override { return "BattleSearchPlayerWindow"; }

private:
    std::shared_ptr<TextFocusInput> input_;
    qor::SubscriptionBag subs_;
};
