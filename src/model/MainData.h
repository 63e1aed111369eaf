// MainData: the one model store and event hub of the client. It holds, for the whole run (a logout
// keeps it), the start-up document, the launch values, one property per shared server reply or
// client model (MainDataProperties.h is their table), the picture-loading counters, the plain
// cross-screen fields and three class-wide values. A property's read creates its empty default
// where the table says so; a write stores the value and then raises the property's event, also for
// nothing and for the same value. Any code may raise and hear any event here; listeners run inside
// the raise, in subscription order. The value types are only declared here: include a record's own
// header (or model/MainDataTypes.h) to use it. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/MainDataProperties.h"
#include "platform/core/EventSource.h"

// Plain cross-screen fields: no accessor, no event.
struct MainDataPlainFields {
    int stageWidth = 640;
    int stageHeight = 960;
    std::string wallSelectedId;            // "" is the player's own wall
    std::string wallSelectedName;
    bool isOpenByOtherPlayerProfile = false;
    std::shared_ptr<FieldMapById> dicMIdMessageWall;  // the shown wall's messages by id; none at start
    Text combatID;
    Text partyLeaderId;
    std::string opponentRealmPlayerID;
    bool isWinCombat = false;
    Text monsterKillerId;
    std::shared_ptr<std::vector<DisplayObjectPtr>> otherPlayerInfoArrayInLobby;  // fighter cards
    bool isUsingPickAxe = false;
    std::string currentAuctionSelected;    // "" is the player's own
    std::string guildSelectedFromLeaderBoard;  // "" is none
    std::weak_ptr<qor::DisplayObject> stage;   // not owned: the stage belongs to the window
    DisplayObjectPtr merchantLinkSubBarBtn;
    int maxChatList = 30;
    bool isRecentPurchaseItem = false;     // an in-app purchase is under way
    Text currentForumChildLink;
    Text currentPostLink;
    std::shared_ptr<TextList> filterWord;
};

class MainData : public qor::EventSource, public MainDataPlainFields {
public:
    // ---- event names ----
#define RAISES(CONSTANT, name) static constexpr const char* CONSTANT = name;
#define SILENT
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event) event
#define MAIN_DATA_SPECIAL(Type, name, setter, event) event
    MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
#undef RAISES
#undef SILENT
    static constexpr const char* LOAD_ALL_INVENTORY_COMPLETE = "loadAllInventoryComplete";
    static constexpr const char* ALL_WALL_DATA_LOADED = "allWallDataLoaded";

    // ---- class-wide values ----
    static constexpr int timeOpenSmoothDelay = 500;  // ms
    static inline bool duplicatePlayer = false;
    static inline bool duplicateWindowOpended = false;

    static MainData& getInstance();

    // ---- properties of the table ----
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event) \
    Type name();                                                 \
    void setter(Type value);
#define MAIN_DATA_SPECIAL(Type, name, setter, event)
    MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL

    // ---- properties with rules of their own ----
    // Counters, 0 at start. Every write raises its event, a reset to 0 included.
    int countLoadWeaponComplete() const { return countLoadWeaponComplete_; }
    void setCountLoadWeaponComplete(int value);
    int countLoadWeaponThumbnailComplete() const { return countLoadWeaponThumbnailComplete_; }
    void setCountLoadWeaponThumbnailComplete(int value);
    // A write of 0 raises nothing. Any other value raises LOAD_INVENTORY_COMPLETE when the profile
    // record (created by this write if absent) holds its item list, and then
    // LOAD_ALL_INVENTORY_COMPLETE when the value equals the list's length.
    int countLoadInventoryComplete() const { return countLoadInventoryComplete_; }
    void setCountLoadInventoryComplete(int value);

    // Created on first read with summary, goldReward, xpReward, pending and levelUp "0" and
    // foundItemNumber an empty list. A write raises its event only when the value is not none.
    FieldMapPtr fightMonsterSummaryData();
    void setFightMonsterSummaryData(FieldMapPtr value);

    // A write stores "http://" followed by the text; "" until something is written. No event.
    std::string combatServerIp() const;
    void setCombatServerIp(const std::string& value);

    // Read only; the first read creates the one model object.
    std::shared_ptr<MinesController> minesController();
    std::shared_ptr<DiggingController> diggingController();

    // No value of its own: the guildName of homeData (created if absent). A write raises
    // PLAYER_GUILD_CHANGE.
    Text newGuildName();
    void setNewGuildName(Text value);

    // ---- wall counter ----
    // Adds one; raises ALL_WALL_DATA_LOADED when the count is exactly 2.
    void countWallDataResond();
    void resetWallDatas();

    // Puts every property, counter, plain field and class-wide value back to its start value.
    // Listeners stay subscribed. For tests: the running client never empties the store.
    void resetForTests();

private:
    MainData();
    ~MainData() override;

    // Every held value, reset as one.
    struct Values {
#define MAIN_DATA_PROPERTY(Type, name, setter, firstRead, event) Type name{};
#define MAIN_DATA_SPECIAL(Type, name, setter, event)
        MAIN_DATA_PROPERTIES(MAIN_DATA_PROPERTY, MAIN_DATA_SPECIAL)
#undef MAIN_DATA_PROPERTY
#undef MAIN_DATA_SPECIAL
        FieldMapPtr fightMonsterSummaryData;
        Text combatServerIp;
        std::shared_ptr<MinesController> minesController;
        std::shared_ptr<DiggingController> diggingController;
    };
    Values values_;
    int countLoadWeaponComplete_ = 0;
    int countLoadWeaponThumbnailComplete_ = 0;
    int countLoadInventoryComplete_ = 0;
    int wallDataCount_ = 0;
};
