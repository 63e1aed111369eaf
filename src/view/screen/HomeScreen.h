// HomeScreen: the hub shown from sign-in to logout. It owns its art "_HomeScreen", its nine layers,
// the player's figure, the HUD panel (through HomeHudLink), the routing between feature screens and
// the event log (HomeNavigation), the party, fight and mines hand-offs (HomeFightLink), the other
// player's profile board (HomeProfileLink), the chat panel and its controller (HomeChatLink), the
// wall, allies and hiring hand-offs (HomeWallLink, HomeAllyLink, HomeHireLink), the guild board
// opened from a leaderboard or a profile (HomeGuildLink), the unplaced top
// menu, the table of 27 screen descriptors and every feature screen it created into a slot, the load
// gate that waits for the ten slot pictures, and the polling timers (HomePolling). Requests go
// through a HomeRequests. When it leaves the stage it ends every subscription, stops and drops its
// timers and empties the model store's figure and bag records, so no callback reaches it afterwards.
// Main thread only.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "model/MainDataTypes.h"
#include "platform/core/EventSource.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "view/BaseScreen.h"
#include "view/screen/HomeScreenEvents.h"

class Character;
class EquipmentData;
class HomeBattleLink;
class HomeChatLink;
class HomeData;
class HomeAllyLink;
class HomeArenaLink;
class HomeFightLink;
class HomeHireLink;
class HomeHudLink;
class HomeGuildLink;
class HomeNavigation;
class HomePolling;
class HomeProfileLink;
class HomeWallLink;
class TopMenu;
class HomeRequests;

class HomeScreen : public BaseScreen, public HomeScreenEvents {
public:
    static constexpr const char* ART_CLASS = "_HomeScreen";
    // The markers of the art, hidden at construction.
    static constexpr const char* MARKERS[7] = {
        "characterPosition", "topMenuPosition", "characterTabPosition", "logTabPosition",
        "partyTabPosition",  "chatTabPosition", "screenChildPosition"};
    static constexpr double CHARACTER_SCALE = 1.1;
    static constexpr int DEFAULT_WEAPON_TOTAL = 10;

    // A feature screen: its slot, its class for creation by name, its default position (none:
    // the origin).
    struct ScreenDescriptor {
        const char* varName;
        const char* className;
        bool hasPosition;
        double xPosition;
        double yPosition;
    };
    static constexpr ScreenDescriptor fullCharacterInfo{"fullCharacter", "view.character.FullCharacter", true, 0, 0};
    static constexpr ScreenDescriptor leaderBoardInfo{"leaderBoard", "view.board.LeaderBoard", true, 0, 0};
    static constexpr ScreenDescriptor guildScreenInfo{"guildScreen", "view.board.guildBoard.GuildBoard", true, 0, 0};
    static constexpr ScreenDescriptor logScreenInfo{"logScreen", "", true, 0, 0};
    static constexpr ScreenDescriptor mineScreenInfo{"mineScreen", "view.screen.MinesScreen", true, 0, 0};
    static constexpr ScreenDescriptor wallScreenInfo{"myWall", "view.screen.WallScreen", true, 0, 0};
    static constexpr ScreenDescriptor forumScreenInfo{"forumScreen", "view.screen.ForumScreen", false, 0, 0};
    static constexpr ScreenDescriptor battleScreenInfo{"battleBoard", "view.board.BattlePageBoard", true, 0, 0};
    static constexpr ScreenDescriptor selectBattleOrArenaScreenInfo{
        "selectBattleOrArenaScreen", "view.screen.SelectBattleOrArenaScreen", true, 0, 0};
    static constexpr ScreenDescriptor marketScreenInfo{"marketScreen", "view.board.merchantBoard.MerchantBoard", true,
                                                       0, 0};
    static constexpr ScreenDescriptor profileScreenInfo{"profileScreen", "view.screen.ProfileScreen", true, 249, 180};
    static constexpr ScreenDescriptor inventoryScreenInfo{"inventoryScreen", "view.screen.InventoryScreen", true, 0, 0};
    static constexpr ScreenDescriptor fightMonsterScreenInfo{"fightMonsterScreen", "view.screen.FightMonsterScreen",
                                                             true, 100, 100};
    static constexpr ScreenDescriptor combatArenaScreenInfo{"combatArenaScreen", "view.screen.CombatArenaScreen", true,
                                                            100, 100};
    static constexpr ScreenDescriptor huntBoardInfo{"huntBoard", "view.board.HuntBoard", true, 0, 0};
    static constexpr ScreenDescriptor summaryScreenInfo{"summaryScreen", "view.screen.SummaryScreen", true, 0, 0};
    static constexpr ScreenDescriptor combatStatusScreenInfo{"combatStatusScreen", "view.screen.CombatStatusScreen",
                                                             true, 0, 0};
    static constexpr ScreenDescriptor lobbyToPartyScreenInfo{"lobbyToPartyScreen", "view.screen.LobbyToPartyScreen",
                                                             true, 0, 0};
    static constexpr ScreenDescriptor blacksmithScreenInfo{"blacksmithScreen", "view.screen.BlacksmithScreen", true, 0,
                                                           0};
    static constexpr ScreenDescriptor lobbyToArenaScreenInfo{"lobbyToArenaScreen", "view.screen.LobbyToArenaScreen",
                                                             true, 100, 100};
    static constexpr ScreenDescriptor arenaListScreenInfo{"arenaListScreen", "view.screen.ArenaListScreen", true, 100,
                                                          100};
    static constexpr ScreenDescriptor myAlliesScreenInfo{"myAlliesScreen", "view.screen.MyAlliesScreen", true, 0, 0};
    static constexpr ScreenDescriptor hireAllyScreenInfo{"hireAllyScreen", "view.screen.HireAllyScreen", true, 0, 0};
    static constexpr ScreenDescriptor otherAllyScreenInfo{"otherAllyScreen", "view.screen.OtherAllyScreen", true, 0, 0};
    static constexpr ScreenDescriptor allyProfileScreenInfo{"allyProfileScreen", "view.board.allyProfile.AllyProfile",
                                                            true, 100, 100};
    static constexpr ScreenDescriptor auctionBoardInfo{"auctionBoard", "view.board.auctionHouseScreen.AuctionBoard",
                                                       true, 0, 0};
    static constexpr ScreenDescriptor qorStoreInfo{"qorStore", "view.board.qorStore.QORStoreScreen", true, 0, 0};

    static constexpr std::array<const ScreenDescriptor*, 27> SCREEN_TABLE = {
        &fullCharacterInfo,      &leaderBoardInfo,        &guildScreenInfo,       &logScreenInfo,
        &mineScreenInfo,         &wallScreenInfo,         &forumScreenInfo,       &battleScreenInfo,
        &selectBattleOrArenaScreenInfo, &marketScreenInfo, &profileScreenInfo,    &inventoryScreenInfo,
        &fightMonsterScreenInfo, &combatArenaScreenInfo,  &huntBoardInfo,         &summaryScreenInfo,
        &combatStatusScreenInfo, &lobbyToPartyScreenInfo, &blacksmithScreenInfo,  &lobbyToArenaScreenInfo,
        &arenaListScreenInfo,    &myAlliesScreenInfo,     &hireAllyScreenInfo,    &otherAllyScreenInfo,
        &allyProfileScreenInfo,  &auctionBoardInfo,       &qorStoreInfo};

    // The screens removeAllScreen takes off, in its order.
    static constexpr std::array<const ScreenDescriptor*, 25> REMOVE_ALL_ORDER = {
        &profileScreenInfo,    &otherAllyScreenInfo, &inventoryScreenInfo,  &huntBoardInfo,
        &fightMonsterScreenInfo, &summaryScreenInfo, &guildScreenInfo,      &leaderBoardInfo,
        &battleScreenInfo,     &mineScreenInfo,      &wallScreenInfo,       &marketScreenInfo,
        &lobbyToPartyScreenInfo, &blacksmithScreenInfo, &selectBattleOrArenaScreenInfo, &lobbyToArenaScreenInfo,
        &arenaListScreenInfo,  &myAlliesScreenInfo,  &hireAllyScreenInfo,   &otherAllyScreenInfo,
        &auctionBoardInfo,     &qorStoreInfo,        &profileScreenInfo,    &allyProfileScreenInfo,
        &forumScreenInfo};

    // Registers the screen classes of this feature in ClassRegistry<BaseScreen>; safe to repeat.
    static void registerScreenClasses();

    // requests: where the home screen's requests go; none: the command registry.
    explicit HomeScreen(std::shared_ptr<HomeRequests> requests = nullptr);
    ~HomeScreen() override;

    // ---- screen table ----
    // Shows the descriptor's screen (the slot's instance, or a new one made by class name) at the
    // position (the descriptor's when none) on top of parent (the small-screen layer when none).
    // A class this build does not have logs one line, shows nothing and hides nothing; null then.
    std::shared_ptr<BaseScreen> addScreen(const ScreenDescriptor& descriptor,
                                          std::optional<qor::Point> position = std::nullopt,
                                          const std::shared_ptr<qor::DisplayObjectContainer>& parent = nullptr);
    void removeScreen(const ScreenDescriptor& descriptor);
    // Every screen of the navigation set and the event log taken off; the under layer shown.
    void removeAllScreen();
    // The same, but an open event log stays.
    void removeFeatureScreens();
    void hideUnderLayer();
    void showUnderLayer();
    // The instance a slot holds, or null.
    std::shared_ptr<BaseScreen> screenIn(const ScreenDescriptor& descriptor) const;

    void playBackgroundSound();

    // ---- flags ----
    // The chat panel's selected channel button ("worldBtn", "guildBtn", "partyBtn"); the 5000 ms
    // poll asks for it.
    std::string currentChatSelected() const;
    bool isOnLobby() const { return isOnLobby_; }
    // True also selects the panel's party channel; false selects the world channel when the party
    // one was selected.
    void setIsOnLobby(bool value);
    bool isLoadCharacterComplete() const { return isLoadCharacterComplete_; }
    void setIsLoadCharacterComplete(bool value) { isLoadCharacterComplete_ = value; }
    bool isContinueCombat() const { return isContinueCombat_; }
    void setIsContinueCombat(bool value) { isContinueCombat_ = value; }
    bool isMyCharacterDead() const { return isMyCharacterDead_; }
    bool isLoadedClothes() const { return isLoadedClothes_; }

    // ---- polling ----
    // A recovery request now, then both timers anew.
    void startTimeGetRecovery();
    // Both timers stopped and dropped.
    void stopTimeGetRecovery();
    const HomePolling& polling() const { return *polling_; }

    // ---- parts ----
    std::shared_ptr<qor::DisplayObject> background;
    std::shared_ptr<qor::Sprite> characterLayer;
    std::shared_ptr<qor::Sprite> topmenuLayer;
    std::shared_ptr<qor::Sprite> characterTabLayer;
    std::shared_ptr<qor::Sprite> logTabLayer;
    std::shared_ptr<qor::Sprite> smallScreenLayer;
    std::shared_ptr<qor::Sprite> partyTabLayer;
    std::shared_ptr<qor::Sprite> chatTabLayer;
    std::shared_ptr<qor::Sprite> otherProfileScreenLayer;
    std::shared_ptr<qor::Sprite> bigScreenLayer;
    // The other player's profile board and the battle result board over it, both in the
    // otherProfileScreenLayer (null when none). The profile board stays referenced after its close
    // button removed it, until the next profile opening replaces it.
    std::shared_ptr<qor::DisplayObjectContainer> otherPlayerProfileBoard;
    std::shared_ptr<qor::DisplayObjectContainer> battleResultBoard;
    std::shared_ptr<Character> character;
    HomeHudLink& characterTab() const { return *hud_; }
    // The header menu: built and wired, never placed on the display.
    std::shared_ptr<TopMenu> topMenu;
    HomeNavigation& navigation() const { return *nav_; }
    // The party, fight and mines hand-offs.
    HomeFightLink& fightLink() const { return *fight_; }
    // The other player's profile hand-offs.
    HomeProfileLink& profileLink() const { return *profile_; }
    // The player-battle hand-offs.
    HomeBattleLink& battleLink() const { return *battle_; }
    // The arena hand-offs.
    HomeArenaLink& arenaLink() const { return *arena_; }
    // Another player's allies.
    HomeAllyLink& allyLink() const { return *allyLink_; }
    // The hiring hand-offs.
    HomeHireLink& hireLink() const { return *hire_; }
    // The wall hand-offs.
    HomeWallLink& wallLink() const { return *wall_; }
    // The guild board opened from a leaderboard or a profile.
    HomeGuildLink& guildLink() const { return *guild_; }
    // The chat controller and its panel.
    HomeChatLink& chatLink() const { return *chat_; }

    const char* kindName() const override { return "HomeScreen"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    struct SlotRow;
    static const std::array<SlotRow, 10>& slotRows();

    void createLayer();
    void createCharacter();
    void createCharacterTab();
    void createTopMenu();
    void subscribeStore();
    void onAddToStage();
    void onDeactive();
    void onGameScreenChange(const std::string& code);

    // home data, gate and polling
    void getHomeInfo();
    void onUpdateHomeData();
    bool resumeCombat(const std::string& combatStatus);
    void onLoadWeaponComplete();
    void getAllMessageAndLog();
    void onGetRecoveryInfo();
    void onGetWorldChat();
    void onUpdateRecoveryData();
    void onUpdateMessageStatusData();
    void onUpdateProfileAndInventoryData();
    void onUnequipItem(qor::Event& event);
    bool inGuild() const;
    int weaponTotal() const;

    // figure
    void updateCharacter();
    void loadSlot(size_t index);
    void onUpdateSlotImage(size_t index);
    void onHandleViewCharacter();
    void createFullViewCharacter(std::shared_ptr<const qor::BitmapData> snapshot);
    void onHandleCloseFullView();
    void onHandleViewFullOtherProfilePlayer(qor::Event& event);
    void onDisposeCharacterData();

    std::shared_ptr<HomeRequests> requests_;
    std::unique_ptr<HomeNavigation> nav_;
    std::unique_ptr<HomeFightLink> fight_;
    std::unique_ptr<HomeGuildLink> guild_;
    std::unique_ptr<HomeProfileLink> profile_;
    std::unique_ptr<HomeBattleLink> battle_;
    std::unique_ptr<HomeArenaLink> arena_;
    std::unique_ptr<HomeAllyLink> allyLink_;
    std::unique_ptr<HomeHireLink> hire_;
    std::unique_ptr<HomeChatLink> chat_;
    std::unique_ptr<HomeHudLink> hud_;
    std::unique_ptr<HomeWallLink> wall_;
    std::unique_ptr<HomePolling> polling_;
    std::map<std::string, std::shared_ptr<BaseScreen>> slots_;

    bool isOnLobby_ = false;
    bool isLoadCharacterComplete_ = false;
    bool isContinueCombat_ = false;
    bool isMyCharacterDead_ = false;
    bool isLoadedClothes_ = false;
    bool gatePassed_ = false;
    bool released_ = false;

    qor::SubscriptionBag storeSubs_;
    qor::Subscription weaponSub_;
    qor::Subscription thumbnailSub_;
    std::array<qor::Subscription, 10> slotSubs_;
    std::shared_ptr<EquipmentData> slotSource_;
    qor::Subscription addedSub_;
    qor::Subscription deactivateSub_;
    qor::Subscription characterTapSub_;
    qor::Subscription fullViewClosedSub_;
    qor::Subscription topMenuSub_;
};
