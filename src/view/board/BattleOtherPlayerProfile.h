// BattleOtherPlayerProfile: the board that shows another player (art "_OtherProfilePlayer"): name,
// class, level, guild and elite badge, the stats panel (a one-row list over its frame), the
// player's ten equipped items on a figure that opens full size, the four actions on that player and
// the links to the player's wall, guild, allies, auction posts and hire window. It asks for the
// profile when built and shows whatever reply arrives; the actions come alive with the reply and the
// figure once its own ten pictures have reported (pictures other screens load never count). It owns
// the figure, the ten picture loaders and every subscription; they end when it leaves the display,
// which it announces with ON_BACK. The close button is its host's to handle. Main thread only.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/BattleOtherPlayerProfileEvents.h"

class BaseWindow;
class BattleItemLoader;
class Character;
class OtherPlayerProfileData;
class OtherProfileRequests;
class ScrollViewVosk;
namespace qor {
class TextField;
}

class BattleOtherPlayerProfile : public BaseBoard, public BattleOtherPlayerProfileEvents {
public:
    static constexpr const char* ART_CLASS = "_OtherProfilePlayer";
    // Raised on the model store when a board leaves the display.
    static constexpr const char* ON_BACK = "onBack";
    static constexpr const char* NO_GUILD_NOTICE = "This player not in any Guild";
    static constexpr double CHARACTER_SCALE = 1.1;
    static constexpr double DIMMED_ALPHA = 0.2;
    static constexpr int DEFAULT_WEAPON_TOTAL = 10;
    static constexpr std::array<const char*, 4> ACTION_BUTTONS = {"btnAttack", "btnCast", "btnSteal", "btnSpecial"};
    // The buttons the stats panel takes the place of; wallBtn stays.
    static constexpr std::array<const char*, 5> MENU_LINKS = {"profileBtn", "guildBtn", "hireBtn", "allyBtn",
                                                              "myAuctionBtn"};

    // Makes the hire window for the six link fields (opponentID, opponentName, realmGuildID,
    // hirerName, hireValue, goldHireValue). None installed: the hire link logs one line.
    using HireWindowFactory = std::function<std::shared_ptr<BaseWindow>(const FieldMap& player)>;
    static void setHireWindowFactory(HireWindowFactory factory);

    // player: the player object; only its realmPlayerID is read. requests: where the board's
    // requests go (none: the command registry).
    explicit BattleOtherPlayerProfile(const FieldMap& player, std::shared_ptr<OtherProfileRequests> requests = nullptr);
    ~BattleOtherPlayerProfile() override;

    // Opens the loading window, dims the actions and asks for the profile again.
    void getAcctackPlayerData();
    // The special's letter and name for the signed-in player's own class: "B" Berserk (Warrior),
    // "S" BackStab (Rogue), "" Self Heal (otherwise).
    static std::string getMainCharacterAttackType();
    static std::string getMainCharacterAttackTypeDes();
    static std::string attackTypeFor(const std::string& classLetter);
    static std::string attackTypeDesFor(const std::string& classLetter);
    // The figure's body type for a profile's class and gender letters ("" for an unknown class).
    static std::string figureTypeFor(const std::string& classLetter, const std::string& genderLetter);

    const std::string& realmPlayerID() const { return realmPlayerID_; }
    bool loadDataComplete() const { return loadDataComplete_; }
    // How many of the board's own pictures have reported.
    int pictureCount() const { return pictureCount_; }
    // True once the figure opens the full view on a tap.
    bool isFigureReady() const { return figureReady_; }
    const std::shared_ptr<Character>& character() const { return character_; }
    const std::shared_ptr<ScrollViewVosk>& statsList() const { return list_; }
    // A text of the board or of the stats sheet by part name (null when the art lacks it).
    std::shared_ptr<qor::TextField> textPart(const std::string& name) const;
    // The link fields kept from the reply (empty before it).
    const FieldMap& linkFields() const { return link_; }

    const char* kindName() const override { return "BattleOtherPlayerProfile"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    enum class Await { Wall, Guild, Allies, Auction };

    void buildStatsPanel();
    void subscribeLinks();
    void wire(const char* part, void (BattleOtherPlayerProfile::*handler)());
    void setLoadDataComplete(bool value);
    void onProfileComplete();
    void fillTexts(const OtherPlayerProfileData& record);
    void loadPictures(const OtherPlayerProfileData& record);
    void onPictureComplete(qor::Event& event);
    void countPicture(size_t slot, const FieldMap* details);
    void openFigure();
    void onFigureTap();
    void onBoardTap(qor::Event& event);
    void onAction(const std::string& name);
    void onOtherBoardBack();

    void onProfileBtn();
    void onMenuBtn();
    void onWallBtn();
    void onGuildBtn();
    void onHireBtn();
    void onAllyBtn();
    void onMyAuctionBtn();
    void hideBehindLink(Await what);
    void onLinkClosed();

    void setText(const std::shared_ptr<qor::DisplayObjectContainer>& art, const std::string& part,
                 const std::string& value);
    std::shared_ptr<qor::DisplayObject> part(const std::string& name) const;

    std::shared_ptr<OtherProfileRequests> requests_;
    std::string realmPlayerID_;
    FieldMap link_;
    std::string className_;
    std::string gender_;
    bool loadDataComplete_ = false;
    bool released_ = false;
    bool figureReady_ = false;
    int pictureCount_ = 0;

    std::shared_ptr<Character> character_;
    std::shared_ptr<qor::DisplayObjectContainer> characterLayer_;
    std::shared_ptr<qor::DisplayObjectContainer> rightMenu_;
    std::shared_ptr<qor::DisplayObjectContainer> sheet_;
    std::shared_ptr<ScrollViewVosk> list_;
    std::array<std::shared_ptr<BattleItemLoader>, 10> loaders_;
    std::array<bool, 10> counted_{};

    qor::Subscription profileSub_;
    qor::Subscription picturesSub_;
    qor::Subscription otherBackSub_;
    qor::Subscription tapSub_;
    qor::Subscription figureSub_;
    qor::SubscriptionBag linkSubs_;
    std::array<qor::Subscription, 4> awaitSubs_;
};
