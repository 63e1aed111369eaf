// TopMenu: the header bar on the art "_HeaderMenuBG": five buttons (guild, forum, sound,
// leaderboard, logout) and a player-name search box. A click raises "menuSelected" with the
// button's name; the sound button first switches every sound off or on itself (its label reads
// "Sound On" while the sound is off). Enter in the search box, unless it shows its placeholder,
// sends a player search by the typed name in its 30-character field (longer names are cut),
// empties the box and opens the loading window. The home screen builds and wires one but never
// shows it. Owns its art, the search box's input and its subscriptions. Main thread only.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseView.h"

class TextFocusInput;

class TopMenu : public BaseView {
public:
    static constexpr const char* ART_CLASS = "_HeaderMenuBG";
    // ObjectDataEvent raised on the menu; data: a FieldMap {menuName: the clicked button's name}.
    static constexpr const char* MENU_SELECTED = "menuSelected";

    static constexpr const char* GUILD = "guildBtn";
    static constexpr const char* SELECT_FORUM = "forumBtn";
    static constexpr const char* SELECT_LEADER_BOARD = "leadeBoardBtn";
    static constexpr const char* SELECT_LOGOUT = "logOutBtn";
    static constexpr const char* SELECT_SOUND_OFF = "soundOffBtn";
    static constexpr const char* HOME = "homeBtn";
    static constexpr const char* SELECT_LINK_TO_IPHONE = "linkIphoneBtn";

    static constexpr const char* BUTTONS[5] = {GUILD, SELECT_FORUM, SELECT_SOUND_OFF, SELECT_LEADER_BOARD,
                                               SELECT_LOGOUT};
    static constexpr const char* SOUND_TEXT = "soundTxt";
    static constexpr const char* SEARCH_BOX = "searchInputHome";
    static constexpr const char* SEARCH_PLACEHOLDER = "Type your keyword...";
    static constexpr const char* SOUND_ON_LABEL = "Sound On";
    static constexpr const char* SOUND_OFF_LABEL = "Sound Off";
    static constexpr uint32_t HOVER_COLOR = 0xFFFF00;
    static constexpr uint32_t TEXT_COLOR = 0xFFFFFF;
    static constexpr int NAME_WIDTH = 30;

    // search sends a player search with the 30-character name field; none: the allies command.
    explicit TopMenu(std::function<void(const std::string& nameField)> search = nullptr);
    ~TopMenu() override;

    // The click state of a button ("true" or "false"; only the sound button's changes).
    std::string clickState(const std::string& button) const;
    // The name field sent for a typed text: the text followed by blanks to 30 characters, cut to
    // its first 30 when longer.
    static std::string searchField(const std::string& text);

    const std::shared_ptr<TextFocusInput>& searchInput() const { return searchInput_; }
    std::shared_ptr<qor::DisplayObject> button(const std::string& name) const;

    const char* kindName() const override { return "TopMenu"; }

private:
    void onClick(const std::string& name);
    void onHover(const std::string& name, bool over);
    void onSoundClick();
    void onEnter();

    std::function<void(const std::string&)> search_;
    std::map<std::string, std::string> clickStates_;
    std::shared_ptr<TextFocusInput> searchInput_;
    qor::SubscriptionBag subs_;
};
