// The home screen's battle hand-offs: what each reply code of an attack, cast, steal or special
// shows (notices, the revival offer, or one result board with the gold and experience written
// back), a reply without a code showing only the connection notice, the board's close and market
// links, the special's confirmation and its request for the player's own class, the Druid's reply,
// the revival road, the player search's reply and the battle page's Arena button.
#include <gtest/gtest.h>

#include "unit/src/view/board/BattleFixture.h"

#include "engine/utils/ClassRegistry.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/SpecialAttackChoice.h"
#include "model/guild/GetWarPlayerData.h"
#include "platform/display/DisplayEvent.h"
#include "view/board/BattlePageBoard.h"
#include "view/board/BattleResultBoard.h"
#include "view/board/merchantBoard/MerchantBoard.h"
#include "view/homeComp/CharacterTab.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeHudLink.h"
#include "view/window/LoadingWindow.h"
#include "view/window/SpecialAttackSelectionWindow.h"

using battle::FOE;
using battle::tap;

namespace {

using L = HomeBattleLink;

class HomeBattleLinkTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        passGate();
        // Attack target and revival target are both read from this field. Tests that confirm a
        // revival clear it and must set it again before the next one.
        store().opponentRealmPlayerID = FOE;
    }
    // The optional function fills further fields of the reply, such as gold or spirit mode;
    // without it just the respond code is given.
    void attack(const std::string& respond, std::function<void(AttackPlayerData&)> more = nullptr) {
        reply<AttackPlayerData>(respond, AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, std::move(more));
    }
    std::shared_ptr<BattleResultBoard> resultBoard() {
        return std::dynamic_pointer_cast<BattleResultBoard>(home->battleResultBoard);
    }
    size_t boardsInLayer() {
        size_t n = 0;
        // Counts what is really in the layer instead of trusting home->battleResultBoard, so a
        // replaced board that was left behind would be found. Other children, such as a profile,
        // are skipped by the cast.
        for (size_t i = 0; i < home->otherProfileScreenLayer->numChildren(); ++i) {
            if (std::dynamic_pointer_cast<BattleResultBoard>(home->otherProfileScreenLayer->getChildAt(i))) ++n;
        }
        return n;
    }
    void code(const std::string& c) {
        // Sent from the character tab's panel, the way a tap on the tab would ask for a change of
        // screen.
        ObjectDataEvent e(CharacterTab::GAME_SCREEN_CHANGE, false, false, c);
        home->characterTab().panel()->dispatchEvent(e);
    }
    void reviveReply(const std::string& respond) {
        auto fields = std::make_shared<FieldMap>();
        fields->set("respond", respond);
        ObjectDataEvent e(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND, false, false, FieldMapPtr(fields));
        store().raise(e);
    }
    void searchReply(const std::string& respond, const std::string& id) {
        auto fields = std::make_shared<FieldMap>();
        fields->set("respond", respond);
        fields->set("opponentID", id);
        store().setSearchPlayerData(fields);
    }
};

TEST_F(HomeBattleLinkTest, EachCodeOfEveryKindShowsItsNoticeOrOneBoard) {
    // A row holds a deferred send, the exact alerts in order, and whether a result board must be
    // in the layer afterwards.
    struct Case {
        const char* what;
        std::function<void()> send;
        std::vector<std::string> alerts;
        bool board;
    };
    auto cast = [this](const std::string& r, std::function<void(CastPlayerData&)> more = nullptr) {
        // Copies the code and the function into the closure, because the parameters are gone by
        // the time the table runs it.
        return [=, this] { reply<CastPlayerData>(r, CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, more); };
    };
    auto steal = [this](const std::string& r) {
        return [=, this] { reply<StealPlayerData>(r, StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE); };
    };
    auto special = [this](const std::string& r, std::function<void(SpecialAttackPlayerData&)> more = nullptr) {
        return [=, this] {
            reply<SpecialAttackPlayerData>(r, SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE, more);
        };
    };
    // The same code can mean different things by kind. "1" gives a notice and a board after an
    // attack but the board alone after a steal, and "S" depends on the spirit mode field for an
    // attack or cast while a steal names the spirit mode without one.
    const std::vector<Case> cases = {
        {"attack 5", [this] { attack("5"); }, {"Insufficient energy"}, false},
        {"cast 6", cast("6"), {"Opponent too strong"}, false},
        {"steal 7", steal("7"), {"Opponent too weak"}, false},
        {"special 5", special("5"), {"Insufficient energy"}, false},
        {"attack S in spirit mode", [this] { attack("S", [](auto& r) { r.spiritMode = "Y"; }); },
         {L::SPIRIT_MODE}, false},
        {"cast S not in spirit mode", cast("S", [](auto& r) { r.spiritMode = "N"; }), {}, false},
        {"a steal answered S names the spirit mode", steal("S"), {L::SPIRIT_MODE}, false},
        {"special 0", special("0"), {}, true},
        {"attack 1", [this] { attack("1"); }, {"Player attack successful & Opponent Dead"}, true},
        {"cast E", cast("E"), {}, true},
        {"steal 1", steal("1"), {}, true},
        {"no code: a lost reply", [this] { attack(""); }, {"Lost connection."}, false},
        {"no code: garbage", cast("<"), {"Lost connection."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened as if the request had just been sent, so that the check below has a window to see
        // closing.
        WindowLayer::getInstance()->openLoadingWindow();
        c.send();
        EXPECT_FALSE(window<LoadingWindow>()) << "the request's loading window closes";
        EXPECT_EQ(alerts(), c.alerts);
        EXPECT_EQ(boardsInLayer(), c.board ? 1u : 0u);
        // The board leaves through its own button and not by force, so the next case starts with
        // an empty layer. Cases that show a notice alone have no board to close.
        if (resultBoard()) tap(resultBoard()->content->findByPath("btnClose"));
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HomeBattleLinkTest, GoldAndExperienceAreWrittenOnlyFromNumbersOfAShownResult) {
    // The padded values are stored as plain numbers: "000000123456" becomes "123456" and "  0099"
    // becomes "99".
    attack("0", [](auto& r) {
        r.goldCurrent = "000000123456";
        r.xpCurrent = "  0099";
    });
    EXPECT_EQ(store().homeData()->gold, "123456");
    EXPECT_EQ(store().homeData()->xp, "99");
    // The code "8" does show a result, so only the values can stop the write. "12ab" is refused as
    // a whole and not read as 12, and an empty text does not become 0.
    attack("8", [](auto& r) {
        r.goldCurrent = "12ab";
        r.xpCurrent = "";
    });
    EXPECT_EQ(store().homeData()->gold, "123456") << "no number, no change";
    EXPECT_EQ(store().homeData()->xp, "99");
    attack("", [](auto& r) { r.goldCurrent = "5"; });
    EXPECT_EQ(store().homeData()->gold, "123456") << "a lost reply writes nothing";
    // A valid number is not enough either: "6" ends in a notice without a board, so the 5 is
    // ignored.
    attack("6", [](auto& r) { r.goldCurrent = "5"; });
    EXPECT_EQ(store().homeData()->gold, "123456") << "a notice writes nothing";
}

TEST_F(HomeBattleLinkTest, ANewResultReplacesTheOpenBoardAndItsLinks) {
    attack("0");
    // Held so that the board can still be tapped after the second result has taken its place.
    auto first = resultBoard();
    attack("8");
    auto second = resultBoard();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(boardsInLayer(), 1u);
    EXPECT_FALSE(first->parent());
    battleRequests->calls.clear();
    // Closing a live board sends a message list request, so the empty call list shows that the old
    // button is no longer connected.
    tap(first->content->findByPath("btnClose"));
    EXPECT_TRUE(second->parent()) << "the old board's button reaches nothing";
    EXPECT_TRUE(battleRequests->calls.empty());
}

TEST_F(HomeBattleLinkTest, CloseBringsTheProfileBackAndMarketLeavesItHidden) {
    // A plain sprite is enough as the profile, since the test looks at nothing but its visibility.
    // It shares the layer with the result board.
    auto profile = std::make_shared<qor::Sprite>();
    home->otherPlayerProfileBoard = profile;
    home->otherProfileScreenLayer->addChild(profile);

    attack("0");
    EXPECT_FALSE(profile->visible()) << "the result covers the profile";
    battleRequests->calls.clear();
    tap(resultBoard()->content->findByPath("btnClose"));
    EXPECT_EQ(boardsInLayer(), 0u);
    EXPECT_FALSE(home->battleResultBoard);
    EXPECT_TRUE(profile->visible());
    // Closing also asks for the message list again, and that is the one request it sends.
    EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{"messageList"}));

    // The second attack hides the profile once more. This time the board leaves by its market
    // button, which must not bring the profile back over the market.
    attack("0");
    tap(resultBoard()->content->findByPath("btnMarket"));
    EXPECT_EQ(boardsInLayer(), 0u);
    EXPECT_TRUE(std::dynamic_pointer_cast<MerchantBoard>(home->screenIn(HomeScreen::marketScreenInfo)));
    EXPECT_FALSE(profile->visible()) << "the hidden profile stays hidden";
}

TEST_F(HomeBattleLinkTest, SpecialIsConfirmedAndSentForTheOwnClassOnlyOnTheSameTarget) {
    struct Case {
        const char* ownClass;
        std::string notice;
        std::string call;
    };
    const std::vector<Case> cases = {
        {"W", "Sure to  Berserk ?", std::string("special:") + FOE + ":B"},
        {"R", "Sure to  BackStab ?", std::string("special:") + FOE + ":S"},
        {"D", "Sure to  Self Heal ?", "druid"},
    };
    auto selection = store().battleSelectionData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownClass);
        // The class is set in the home data and in the selection alike, so the window's text and
        // the request are tested for one and the same class.
        store().homeData()->className = c.ownClass;
        SpecialAttackChoice::select(*selection, c.ownClass, FOE);
        battleRequests->calls.clear();
        selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
        auto confirm = window<SpecialAttackSelectionWindow>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->notice()->text(), c.notice);
        // The handler is called directly. For W and R the request names the target and a letter
        // for the special; for D it is "druid" without a target.
        confirm->onConfirm();
        EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{c.call}));
        EXPECT_FALSE(window<LoadingWindow>());
    }
    // Cancelled: nothing; confirmed after the opponent changed: nothing.
    battleRequests->calls.clear();
    // The selection still holds the last row of the table, so the window can be shown again
    // without a new choice.
    selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    window<SpecialAttackSelectionWindow>()->onClosePopUpHandler();
    // The selection keeps FOE as its target while the store now names someone else. The
    // confirmation compares the two and sends nothing when they differ.
    store().opponentRealmPlayerID = "SG2000000077";
    selection->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    window<SpecialAttackSelectionWindow>()->onConfirm();
    EXPECT_TRUE(battleRequests->calls.empty());
}

TEST_F(HomeBattleLinkTest, DruidReplyAsksForTheHomeDataOrShowsItsCodesText) {
    // Each row gives the code, the alerts expected and the requests expected. Code "7" has no text
    // of its own, so the code itself is shown.
    const std::vector<std::tuple<std::string, std::vector<std::string>, std::vector<std::string>>> cases = {
        {"0", {}, {"homeInfo"}},
        {"1", {"Too tired to heal."}, {}},
        {"7", {"7"}, {}},
        {"", {"Lost connection."}, {}},
    };
    for (const auto& [respond, shown, calls] : cases) {
        SCOPED_TRACE(respond);
        battleRequests->calls.clear();
        reply<SpecialDruidAttackPlayerData>(respond,
                                            SpecialDruidAttackPlayerData::GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE);
        EXPECT_EQ(alerts(), shown);
        EXPECT_EQ(battleRequests->calls, calls);
        // A heal has no opponent's result to show, so even the successful reply opens no board.
        EXPECT_EQ(boardsInLayer(), 0u);
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HomeBattleLinkTest, DeadOpponentIsRevivedOnConfirmationOnceAndTheOpponentCleared) {
    // "9" brings up a question instead of a result board, and no request goes out before the
    // answer.
    attack("9");
    auto confirm = window<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), L::REVIVE_QUESTION);
    EXPECT_EQ(boardsInLayer(), 0u);
    confirm->onConfirm();
    EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{std::string("revive:") + FOE}));
    // The opponent is cleared on confirmation, before the revival reply arrives, so no further
    // special can go to that target in the meantime.
    EXPECT_EQ(store().opponentRealmPlayerID, "");
    EXPECT_TRUE(window<LoadingWindow>());

    // A special confirmed now has no opponent: nothing goes.
    auto selection = store().battleSelectionData();
    // The selection names FOE while the store's opponent is empty, so the two differ and the call
    // count stays at 1.
    selection->realmID = FOE;
    selection->raise(BattleSelectionData::SPECIAL_ATTACK_OK);
    EXPECT_EQ(battleRequests->calls.size(), 1u);

    reviveReply("0");
    EXPECT_EQ(alerts(), (std::vector<std::string>{L::REVIVED}));
    EXPECT_EQ(battleRequests->calls.back(), "profileAndInventory");
    WindowLayer::getInstance()->closeAllWindow();
    // No request is waiting any more. Were the listener still there, this code would show the text
    // about the missing crystal that the failures below expect.
    reviveReply("2");
    EXPECT_TRUE(alerts().empty()) << "heard once per request";

    // "2" has a text of its own, "4" is appended to the general text, and an empty code counts as
    // a lost connection.
    const std::vector<std::pair<std::string, std::string>> failures = {
        {"2", "Revive failed. No crystal left."}, {"4", "Revive failed. 4"}, {"", "Lost connection."}};
    for (const auto& [respond, shown] : failures) {
        // The confirmation of the round before has cleared the opponent, so it is set again each
        // time.
        store().opponentRealmPlayerID = FOE;
        // Sent as a steal reply, which shows that the revival question does not depend on the kind
        // of attack.
        reply<StealPlayerData>("9", StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE);
        window<ConfirmWindow>()->onConfirm();
        reviveReply(respond);
        EXPECT_EQ(alerts(), (std::vector<std::string>{shown})) << respond;
        WindowLayer::getInstance()->closeAllWindow();
    }

    // Refused: nothing is sent and the opponent stays.
    store().opponentRealmPlayerID = FOE;
    battleRequests->calls.clear();
    attack("9");
    window<ConfirmWindow>()->onClosePopUpHandler();
    EXPECT_TRUE(battleRequests->calls.empty());
    EXPECT_EQ(store().opponentRealmPlayerID, FOE);
}

TEST_F(HomeBattleLinkTest, SearchReplyOpensTheFoundProfileOrSaysWhy) {
    // Both kinds of opening write to this one list, so a case also fails when the wrong profile,
    // or both, would be opened.
    std::vector<std::string> opened;
    auto other = store().subscribe(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        // An event without a field map is recorded as "(none)", which matches no case, instead of
        // being read through a null pointer.
        const FieldMap* player = data ? data->dataAs<FieldMap>() : nullptr;
        opened.push_back(player ? player->textOr("realmPlayerID") : "(none)");
    });
    auto own = store().subscribe(HomeScreenEvents::OPEN_PROFILE_SCREEN, [&](qor::Event&) { opened.push_back("own"); });
    struct Case {
        std::string respond, id;
        std::vector<std::string> opened, alerts;
    };
    // The second row adds a blank to the player's own ID and still expects the own profile, so the
    // comparison must ignore padding. Code "9" has its own text, and "3" is appended to the
    // general one.
    const std::vector<Case> cases = {
        {"0", FOE, {FOE}, {}},
        {"0", std::string(battle::OWN_ID) + " ", {"own"}, {}},
        {"9", "", {}, {"Nobody by that name."}},
        {"3", "", {}, {"search player fail 3"}},
        {"", "", {}, {"Lost connection."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.respond + c.id);
        opened.clear();
        WindowLayer::getInstance()->openLoadingWindow();
        searchReply(c.respond, c.id);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(alerts(), c.alerts);
        // A profile, own or other, opens a loading window of its own.
        if (c.opened.empty()) EXPECT_FALSE(window<LoadingWindow>());
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HomeBattleLinkTest, BattleCodeOpensThePageWhoseArenaButtonGoesHome) {
    code(CharacterTab::BATTLE);
    auto page = std::dynamic_pointer_cast<BattlePageBoard>(home->screenIn(HomeScreen::battleScreenInfo));
    ASSERT_TRUE(page);
    // Opening the page sends exactly one request, for the page's data.
    EXPECT_EQ(battleRequests->calls, (std::vector<std::string>{"page"}));
    tap(page->content->findByPath("battleArenaButton"));
    EXPECT_FALSE(page->parent());
    EXPECT_FALSE(home->screenIn(HomeScreen::battleScreenInfo));

    // In spirit mode the page does not open.
    setHome(tenItems(), "W", "M", "S", "Y");
    battleRequests->calls.clear();
    code(CharacterTab::BATTLE);
    EXPECT_FALSE(home->screenIn(HomeScreen::battleScreenInfo));
    EXPECT_TRUE(battleRequests->calls.empty());
    EXPECT_EQ(alerts(), (std::vector<std::string>{L::SPIRIT_MODE}));
}

TEST_F(HomeBattleLinkTest, RepliesAfterTheHomeScreenLeftReachNothing) {
    // A revival is confirmed before leaving, so its one-shot listener is waiting when the home
    // screen goes. It must end with the screen like the lasting ones.
    attack("9");
    window<ConfirmWindow>()->onConfirm();
    leaveHome();
    // Windows opened before the screen left are cleared away, so the count of 0 below speaks for
    // the late replies alone.
    WindowLayer::getInstance()->closeAllWindow();
    battleRequests->calls.clear();
    reviveReply("0");
    attack("0");
    reply<SpecialDruidAttackPlayerData>("0", SpecialDruidAttackPlayerData::GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE);
    store().battleSelectionData()->raise(BattleSelectionData::SHOW_SELECTION_WINDOW);
    searchReply("0", FOE);
    EXPECT_TRUE(battleRequests->calls.empty());
    EXPECT_EQ(windowsOpen(), 0);
    EXPECT_EQ(boardsInLayer(), 0u);
    // Up to here the object was alive but off the stage. Now the test gives up its reference and
    // sends one more reply, which must not touch the home screen; boardsInLayer reads home, so it
    // has to be called before this.
    home.reset();
    attack("0");
}

}  // namespace
