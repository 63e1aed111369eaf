// CharacterTab: the home hub's permanent HUD panel: the player card, the side and top buttons,
// the five bottom buttons (one of them selected), the wall and event-log badges, a general badge
// and the sound switch. It decides nothing about navigation: every button raises
// "gameScreenChange" on the panel with its screen code, and the home screen routes it. Owns its
// art, the card, the left button box (made and wired but never shown) and the general badge.
// Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "view/BaseView.h"

class ScreenLeftButtonBox;
class UserInfomation;

class CharacterTab : public BaseView {
public:
    static constexpr const char* ART_CLASS = "_CharacterTabBG";
    static constexpr const char* NOTIFICATION_CLASS = "_UserNotification";

    // ObjectDataEvent raised on the panel (not bubbling); its data is the screen code (std::string).
    static constexpr const char* GAME_SCREEN_CHANGE = "gameScreenChange";

    // The screen codes.
    static constexpr const char* PROFILE = "profile";
    static constexpr const char* INVENTORY = "inventory";
    static constexpr const char* GULIO = "gulio";
    static constexpr const char* ALLIES = "allies";
    static constexpr const char* AUCTION = "auctionHouseBtn";
    static constexpr const char* LEADER_BOARD = "leaderBoard";
    static constexpr const char* BATTLE = "battle";
    static constexpr const char* FORUMS = "forums";
    static constexpr const char* MYWALL = "mywall";
    static constexpr const char* LOGS = "logs";
    static constexpr const char* HOME = "home";
    static constexpr const char* HUNT = "hunt";
    static constexpr const char* MINE = "mine";
    static constexpr const char* BLACK_SMITH = "blackSmith";
    static constexpr const char* MARKET = "market";
    static constexpr const char* QOR_STORE = "QORSotoreBtn";

    struct ButtonCode {
        const char* part;
        const char* code;
    };
    // The side and top buttons: a click raises the code at once.
    static constexpr ButtonCode SIDE_BUTTONS[10] = {
        {"profileButton", PROFILE},         {"inventoryButton", INVENTORY}, {"guildButton", GULIO},
        {"alliesButton", ALLIES},           {"auctionButton", AUCTION},     {"leaderBoardButton", LEADER_BOARD},
        {"battlesButton", BATTLE},          {"forumsButton", FORUMS},       {"wallButton", MYWALL},
        {"logsButton", LOGS},
    };
    // The bottom buttons, in their order; each has the parts textEnable, textDisable and overlay.
    static constexpr ButtonCode BOTTOM_BUTTONS[5] = {
        {"homeButton", HOME}, {"huntButton", HUNT}, {"mineButton", MINE},
        {"blacksmithButton", BLACK_SMITH}, {"marketButton", MARKET},
    };
    static constexpr const char* SOUND_OFF_BUTTON = "soundOffButton";
    static constexpr const char* SOUND_ON_BUTTON = "soundOnButton";
    static constexpr const char* WALL_NOTIFICATION = "wallNotification";
    static constexpr const char* LOG_NOTIFICATION = "logNotification";
    static constexpr const char* BADGE_TEXT = "numNotifi";
    // The general badge's distance from the panel's right and bottom edges.
    static constexpr double NOTIFICATION_RIGHT = 23;
    static constexpr double NOTIFICATION_BOTTOM = 40;
    static constexpr double LEFT_BOX_Y = 182;

    // Builds the panel with the home button selected, the card showing an empty record, both
    // badges hidden and the sound switch as the cookie saved it (on when it saved nothing).
    CharacterTab();
    ~CharacterTab() override;

    // The player card; the home screen gives it a new record for every update.
    std::shared_ptr<UserInfomation> uInfo;
    // The sound switch.
    bool isSoundOn = true;

    // Hides the ten side and top buttons and both sound buttons; the bottom bar, the badges and
    // the card stay.
    void hideRightAndTopButton();
    // Shows the ten, and the one sound button that matches the switch.
    void showRightAndTopButton();

    // Unread counts: above 0 the badge shows the count, otherwise it hides.
    void setTotalWallNotify(int count);
    int totalWallNotify() const { return totalWallNotify_; }
    void setTotalLogNotify(int count);
    int totalLogNotify() const { return totalLogNotify_; }
    // The general badge's count; the badge shows only above 0.
    void setNumNotification(double count);
    double numNotification() const { return numNotification_; }

    // The left button box's selection (none: nothing selected). Setting it returns the previous
    // one to normal; a new one becomes inert and grey with its overlay shown, and its code is
    // raised.
    void setCurrentBtn(const std::shared_ptr<qor::Sprite>& button);
    // Shows the home button selected and every other bottom button pressable again, raising nothing.
    void selectHomeButton();
    const std::shared_ptr<qor::Sprite>& currentBtn() const { return currentBtn_; }

    // The selected bottom button's part name ("" when none).
    std::string selectedBottomButton() const;
    const std::shared_ptr<ScreenLeftButtonBox>& leftButtonBox() const { return leftButtonBox_; }
    const std::shared_ptr<qor::DisplayObjectContainer>& notification() const { return notification_; }
    // A part of the panel's art by instance name (null when missing).
    std::shared_ptr<qor::DisplayObject> artPart(std::string_view name) const;

    const char* kindName() const override { return "CharacterTab"; }

private:
    struct BottomButton {
        std::string part;
        std::string code;
        std::shared_ptr<qor::Sprite> button;
        std::shared_ptr<qor::DisplayObject> textEnable, textDisable, overlay;
    };

    void setUpButtons();
    void setUpLeftButtonBox();
    void addNotification();
    void onBottomClick(size_t index);
    void selectBottomButton(size_t index);
    void onSoundOff();
    void onSoundOn();
    void applySound(bool on);
    void showSoundPair();
    void saveSound() const;
    void showBadge(const char* part, int count);
    void raiseCode(const std::string& code);
    static void setGrey(qor::DisplayObject& button, bool grey);

    std::vector<std::shared_ptr<qor::DisplayObject>> sideButtons_;
    std::vector<BottomButton> bottom_;
    std::shared_ptr<qor::DisplayObject> soundOffButton_, soundOnButton_;
    std::shared_ptr<ScreenLeftButtonBox> leftButtonBox_;
    std::shared_ptr<qor::DisplayObjectContainer> notification_;
    std::shared_ptr<qor::Sprite> currentBtn_;
    std::string cookieName_;
    int totalWallNotify_ = 0;
    int totalLogNotify_ = 0;
    double numNotification_ = 0;
    qor::SubscriptionBag subs_;
};
