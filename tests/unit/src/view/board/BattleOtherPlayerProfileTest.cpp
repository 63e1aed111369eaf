// Another player's profile board: the texts and stats from the reply, the actions before and after
// it, the figure's body, the picture gate (empty, failing and foreign pictures), the links and
// their return, and leaving while requests are out.
#include <gtest/gtest.h>

#include "model/battle/BattleSelectionData.h"
#include "model/home/HomeData.h"
#include "platform/display/BitmapData.h"
#include "unit/src/view/board/OtherProfileFixture.h"
#include "view/board/LeaderBoardRendererEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/character/Character.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/screen/OtherAllyScreenEvents.h"
#include "view/screen/WallScreenEvents.h"
#include "view/window/AlertWindow.h"

namespace {

using Board = BattleOtherPlayerProfile;

// The class adds nothing of its own; the helpers and the fakes behind requests, game and pictures
// come with the fixture. A test usually calls openBoard, edits the record from profile() and hands
// it over with announce. Tests that loop over cases take the board off its parent at the end of
// each turn, so that the next board starts without a predecessor listening.
class BattleOtherPlayerProfileTest : public OtherProfileFixture {};

TEST_F(BattleOtherPlayerProfileTest, AsksForTheProfileAndWaitsDimmed) {
    // The counter has to be in place before openBoard, because the event is raised while the board
    // opens and a later subscriber would miss it.
    auto opened = counter(Board::ON_OPENED);
    openBoard();
    EXPECT_EQ(*opened, 1);
    EXPECT_EQ(requests->calls, (std::vector<std::string>{std::string("profile:") + PLAYER}));
    EXPECT_FALSE(board->loadDataComplete());
    EXPECT_EQ(windowsOpen(), 1) << "the loading window";
    EXPECT_FALSE(part("elitPackPro")->visible());
    EXPECT_FALSE(part("rightMenu")->visible());
    EXPECT_FALSE(part("characterPosition")->visible());
    // Each button is tapped while dimmed, so the checks after the loop cover all of them: the call
    // list must still hold the profile request alone.
    for (const char* name : Board::ACTION_BUTTONS) {
        EXPECT_DOUBLE_EQ(part(name)->alpha(), Board::DIMMED_ALPHA) << name;
        tap(name);
    }
    EXPECT_EQ(requests->calls.size(), 1u) << "dimmed actions send nothing";
    // No target is stored either, so a dimmed button stops before it notes the opponent and not
    // merely before it sends.
    EXPECT_TRUE(store().opponentRealmPlayerID.empty());
}

TEST_F(BattleOtherPlayerProfileTest, ReplyFillsTheTextsAndTheStatsSheet) {
    openBoard();
    auto record = profile();
    record->opponentName = std::string("<b>Ysolde</b>");
    record->elitePackIndicator = std::string("Y");
    // Numbers arrive as padded text. Zeros and blanks in front must both drop, "015" to 15 and "
    // 7" to 7, and a field without digits must read as 0 rather than leave the text blank.
    record->percent_Mag_Def_Base = std::string("015");
    record->percent_Phy_Def_Base = std::string("020");
    record->percent_Phy_Attack_Base = std::string("  7");
    record->percent_Mag_Attack_Base = std::string("");
    record->criticalDerived = std::string("012");
    // The sheet shows the total with allies and, beside it, the allies' share as the difference of
    // the two fields. Here 210 - 150 gives 60 and 12345 - 1000 gives 11,345, while the equal
    // magical values 40 and 40 give 0.
    record->physicalAttackDerived = std::string("150");
    record->physicalAttackDerivedWithAllies = std::string("210");
    record->physicalDefenseDerived = std::string("1000");
    record->physicalDefenseDerivedWithAllies = std::string("12345");
    record->magicalAttackDerived = std::string("40");
    record->magicalAttackDerivedWithAllies = std::string("40");
    record->honorPoints = std::string("000420");
    announce(record);

    EXPECT_TRUE(board->loadDataComplete());
    EXPECT_TRUE(part("elitPackPro")->visible());
    // Each pair is a part's name and its exact text. Names carry one leading blank, percentages
    // end in " %", and a comma appears from one thousand on, so 210 stays bare while 12345 becomes
    // 12,345.
    const std::pair<const char*, const char*> expected[] = {
        {"nameTitle", " <b>Ysolde</b>"},  // other players' names are shown as typed, never as markup
        {"nameTxt", " <b>Ysolde</b>"},
        {"guildTxt", "Silver Oaks"},
        {"levelTxt", "6"},
        {"perMagicalDefenseAttack_Txt", "15 %"},
        {"perphysicalDefense_Txt", "20 %"},
        {"percenPhysicalAttack_Txt", "7 %"},
        {"perMagicalAttack_Txt", "0 %"},
        {"percenCriticallAttack_Txt", "12 %"},
        {"physicalAttack_Txt", "210"},
        {"alliesPhysicalAttack_Txt", "60"},
        {"physicalDefense_Txt", "12,345"},
        {"alliesPhysicalDefense_Txt", "11,345"},
        {"alliesMagicalAttack_Txt", "0"},
        {"Honor_txt", "420"},
    };
    for (const auto& [name, value] : expected) EXPECT_EQ(text(name), value) << name;
    // The wording for the class is left open here; the test asks only that something is shown.
    EXPECT_FALSE(text("classTxt").empty());
    // These fields are what the board keeps for its links, so they must hold the shown player's
    // number and guild number once the reply is in.
    const FieldMap& link = board->linkFields();
    EXPECT_EQ(link.textOr("opponentID"), PLAYER);
    EXPECT_EQ(link.textOr("realmGuildID"), "SG100120");
}

TEST_F(BattleOtherPlayerProfileTest, ANonexistentPlayerShowsEmptyAndTheGateOpensAtOnce) {
    openBoard("SG19999999999");
    // The record has a reply code and no other field set, so every text has to come from its
    // fallback: the name is just its leading blank and the attack is 0.
    auto record = std::make_shared<OtherPlayerProfileData>();
    record->setRespond("1");
    announce(record);
    EXPECT_TRUE(board->loadDataComplete());
    EXPECT_EQ(text("nameTxt"), " ");
    EXPECT_EQ(text("physicalAttack_Txt"), "0");
    // With no item templates in the record, all ten slots report without a lookup. The gate
    // therefore opens inside announce, and the loading window closes although no fake server was
    // asked to answer.
    EXPECT_EQ(board->pictureCount(), 10);
    EXPECT_TRUE(board->isFigureReady());
    EXPECT_EQ(windowsOpen(), 0);
}

TEST_F(BattleOtherPlayerProfileTest, FigureFollowsClassAndGender) {
    struct Case {
        const char* cls;
        const char* gender;
        const char* type;
    };
    // Only "F" picks the female body. An empty gender and the unknown "x" both fall back to the
    // male one, so the figure never lacks a body because of a bad gender field.
    const Case cases[] = {
        {"D", "F", Character::DRUID_FEMALE},   {"D", "M", Character::DRUID_MALE},
        {"R", "F", Character::ROUGE_FEMALE},   {"R", "", Character::ROUGE_MALE},
        {"W", "F", Character::WARRIOR_FEMALE}, {"W", "x", Character::WARRIOR_MALE},
    };
    for (const auto& c : cases) {
        openBoard();
        auto record = profile();
        record->className = std::string(c.cls);
        record->gender = std::string(c.gender);
        announce(record);
        EXPECT_EQ(board->character()->type(), c.type) << c.cls << c.gender;
        EXPECT_DOUBLE_EQ(board->character()->scaleX(), Board::CHARACTER_SCALE);
        board->removeFromParent();
    }
    // An unknown class letter has no fallback: the type is empty even though the gender is valid.
    // The function is static, so it can be asked without a board.
    EXPECT_EQ(Board::figureTypeFor("Q", "F"), "");
}

TEST_F(BattleOtherPlayerProfileTest, ActionsSendOnTheShownPlayerAfterTheReply) {
    const std::pair<const char*, const char*> cases[] = {
        {"btnAttack", "attack:"}, {"btnCast", "cast:"}, {"btnSteal", "steal:"}};
    for (const auto& [button, call] : cases) {
        // Cleared on every turn, since the value left by the previous button would otherwise
        // satisfy the check on the stored opponent.
        store().opponentRealmPlayerID.clear();
        openBoard();
        announce(profile());
        // Closing the windows and clearing the calls after the reply leaves a blank slate, so the
        // one window and the one call found below must come from the tap.
        WindowLayer::getInstance()->closeAllWindow();
        requests->calls.clear();
        tap(button);
        EXPECT_EQ(requests->calls, (std::vector<std::string>{std::string(call) + PLAYER})) << button;
        EXPECT_EQ(store().opponentRealmPlayerID, PLAYER);
        EXPECT_EQ(windowsOpen(), 1) << "loading window over the board";
        board->removeFromParent();
    }
}

TEST_F(BattleOtherPlayerProfileTest, SpecialFillsTheSelectionForTheOwnClass) {
    struct Case {
        const char* ownClass;
        const char* letter;
        const char* name;
    };
    const Case cases[] = {{"W", "B", "Berserk"}, {"R", "S", "BackStab"}, {"D", "", "Self Heal"}};
    for (const auto& c : cases) {
        // The special depends on the viewer's own class, taken from the home data, and not on the
        // class of the player shown. That is why the home data changes per case while profile()
        // stays the same.
        store().homeData()->className = std::string(c.ownClass);
        openBoard();
        announce(profile());
        auto selection = store().battleSelectionData();
        int shown = 0;
        // The subscription is declared after the counter it writes to, so it is destroyed first at
        // the end of the turn and its handler cannot outlive shown.
        auto sub = selection->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW, [&](qor::Event&) { ++shown; });
        tap("btnSpecial");
        EXPECT_EQ(shown, 1) << c.ownClass;
        EXPECT_EQ(selection->currentSelection, c.letter);
        EXPECT_EQ(selection->specialAttackTypeDes, c.name);
        EXPECT_EQ(selection->realmID, PLAYER);
        EXPECT_EQ(store().opponentRealmPlayerID, PLAYER);
        // The single call is the profile request from opening the board. The tap fills the
        // selection and raises the window event, but sends nothing itself.
        EXPECT_EQ(requests->calls.size(), 1u) << "the special waits for its confirmation";
        board->removeFromParent();
        // Without this the next turn would find two profile requests and the count of 1 would
        // fail.
        requests->calls.clear();
    }
}

TEST_F(BattleOtherPlayerProfileTest, AskingAgainDimsTheActionsAndTakesTheNextReply) {
    openBoard();
    announce(profile());
    ASSERT_EQ(board->pictureCount(), 10);
    // Asking again puts the board back into its waiting state: the data counts as not loaded, the
    // actions dim and a second profile request goes out.
    board->getAcctackPlayerData();
    EXPECT_FALSE(board->loadDataComplete());
    EXPECT_DOUBLE_EQ(part("btnAttack")->alpha(), Board::DIMMED_ALPHA);
    EXPECT_EQ(requests->calls.size(), 2u);
    auto record = profile();
    record->opponentName = std::string("Ysolde the Second");
    announce(record);
    EXPECT_TRUE(board->loadDataComplete());
    EXPECT_EQ(text("nameTxt"), " Ysolde the Second");
    // The count restarts with the new request. If it ran on, the ten slots of the second reply
    // would bring it to 20 and the gate's comparison with ten would no longer hold.
    EXPECT_EQ(board->pictureCount(), 10) << "its own ten pictures, counted anew";
}

// ---- the picture gate ----

TEST_F(BattleOtherPlayerProfileTest, GateCountsOnlyItsOwnPicturesAndGlowsByType) {
    openBoard();
    auto record = profile();
    // Three of the ten slots get a template and seven stay empty. The empty ones need no lookup
    // and count at once, which gives 7, and the three others leave one waiting lookup each.
    record->helmTmpID = std::string("B3003");
    record->leftRingTmpID = std::string("G3003");
    record->rightWeaponTmpID = std::string("J3003");
    announce(record);
    EXPECT_EQ(board->pictureCount(), 7) << "the seven empty slots report at once";
    EXPECT_FALSE(board->isFigureReady());
    EXPECT_EQ(windowsOpen(), 1) << "the loading window covers the board";
    ASSERT_EQ(game.waiting().size(), 3u);

    // Another screen's picture finishing meanwhile counts nothing and lights nothing.
    auto foreign = std::make_shared<BattleItemLoader>("");
    // This event has the type that a finished picture raises, but its data is an empty FieldMap
    // that names no item. A board that counted by event type alone would reach 8 here.
    ObjectDataEvent stranger(BattleItemLoader::DOWNLOAD_ITEM_IMAGE_COMPLETE, false, false,
                             std::make_shared<FieldMap>());
    store().raise(stranger);
    EXPECT_EQ(board->pictureCount(), 7);

    // Looks up the glow layer in the figure's art and in it the child named after the item type. A
    // missing layer or child gives false just like a hidden glow, so a false result does not tell
    // these apart.
    auto glow = [this](const char* type) {
        auto glows = board->character()->art()->getChildByName(Character::ITEM_GLOW);
        auto box = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(glows);
        auto part = box ? box->getChildByName(type) : nullptr;
        return part && part->visible();
    };
    // The helm's lookup answers with an epic helm and its picture arrives: counted, glow lit.
    const auto waiting = game.waiting();
    // The list of waiting lookups was copied before this first answer, so indexes 1 and 2 still
    // mean the same lookups further down. This answer brings only the download id; the picture is
    // a second request, which settle lets go out before the loop below answers it.
    game.answer(waiting[0], ReplyValue::reply(reply("getDownloadItemId", {{"respond", "0"}, {"itemTempId", "B3003"},
                                                                          {"itemType", "B"}, {"quality", "E"},
                                                                          {"itemDownloadId", "d-helm"}})));
    settle();
    for (size_t i : pictures.waiting()) pictures.answer(i, FakePictureServer::ok(png()));
    settle();
    // The count moves from 7 to 8 only now, after both the lookup and the picture. The glow goes
    // by the item type "B" from the lookup's answer.
    EXPECT_EQ(board->pictureCount(), 8);
    EXPECT_TRUE(glow("B")) << "an epic helm glows";
    // The ring's lookup fails in transport; the weapon's is refused.
    game.answer(waiting[1], ReplyValue::ioError());
    settle();
    // A failed lookup counts like a delivered picture, from 8 to 9. If failures were left out, one
    // lost item would keep the gate shut and the loading window open for good.
    EXPECT_EQ(board->pictureCount(), 9);
    EXPECT_FALSE(board->isFigureReady());
    auto full = counter(Board::ON_VIEW_FULL_CHARACTER);
    tap("_characterLayer");
    EXPECT_EQ(*full, 0) << "the figure does not react before its tenth picture";
    game.answer(waiting[2], ReplyValue::reply(reply("getDownloadItemId", {{"respond", "1"}})));
    settle();
    // The refusal is the tenth report. The gate does not ask whether pictures succeeded, only that
    // each slot has come to an end, so the figure becomes ready and the loading window closes.
    EXPECT_EQ(board->pictureCount(), 10);
    EXPECT_TRUE(board->isFigureReady());
    EXPECT_EQ(windowsOpen(), 0);

    // A late stranger after the gate changes nothing.
    store().raise(stranger);
    EXPECT_EQ(board->pictureCount(), 10);
}

TEST_F(BattleOtherPlayerProfileTest, ReadyFigureRaisesTheFullViewWithASnapshot) {
    openBoard();
    announce(profile());
    ASSERT_TRUE(board->isFigureReady());
    std::shared_ptr<const qor::BitmapData> seen;
    // The event carries a shared pointer to the snapshot. Copying it into seen keeps the bitmap
    // alive after the event is gone, so its size can be checked after the tap.
    subs += store().subscribe(Board::ON_VIEW_FULL_CHARACTER, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        if (auto* bmp = data ? data->dataAs<std::shared_ptr<const qor::BitmapData>>() : nullptr) seen = *bmp;
    });
    tap("_characterLayer");
    // This must be an ASSERT, because the next two lines dereference seen and an event without a
    // snapshot leaves it null.
    ASSERT_TRUE(seen);
    EXPECT_GT(seen->width(), 0);
    EXPECT_GT(seen->height(), 0);
}

// ---- links ----

TEST_F(BattleOtherPlayerProfileTest, StatsPanelTakesThePlaceOfTheLinks) {
    openBoard();
    announce(profile());
    tap("profileBtn");
    EXPECT_TRUE(part("rightMenu")->visible());
    // The links listed in MENU_LINKS give way to the panel. The wall button is not among them and
    // has to stay visible, which the check after the loop pins down.
    for (const char* name : Board::MENU_LINKS) EXPECT_FALSE(part(name)->visible()) << name;
    EXPECT_TRUE(part("wallBtn")->visible());
    // The dotted name reaches the button inside the panel; tapping it undoes the exchange and
    // brings every link back.
    tap("rightMenu.menuBtn");
    EXPECT_FALSE(part("rightMenu")->visible());
    for (const char* name : Board::MENU_LINKS) EXPECT_TRUE(part(name)->visible()) << name;
}

TEST_F(BattleOtherPlayerProfileTest, GuildLinkByGuildNumberAndTheGuildShown) {
    // At most one of alert and opens is true in a row. Both false means that the tap leaves the
    // screen as it is, as when the guild is already on show.
    struct Case {
        const char* guildId;
        const char* shown;  // guildSelectedFromLeaderBoard before the tap
        bool alert;
        bool opens;
    };
    const Case cases[] = {
        {"SG100000", "", true, false},          // no guild
        {"", "", true, false},                  // nothing at all reads as no guild
        {"SG100120", "SG100120", false, false},  // the guild board beneath shows it already
        {"SG100120", "", false, true},
        {"SG100120", "SG100777", false, true},
    };
    for (const auto& c : cases) {
        // This stands for the guild board that may lie beneath the profile. The link compares it
        // with the profile's guild number: SG100120 over SG100120 does nothing, while over
        // SG100777 it opens the new guild.
        store().guildSelectedFromLeaderBoard = c.shown;
        openBoard();
        auto record = profile();
        record->realmGuildID = std::string(c.guildId);
        announce(record);
        // Windows left from opening have to go first, because the alert is recognised below as the
        // only window open.
        WindowLayer::getInstance()->closeAllWindow();
        settle();
        auto opened = counter(LeaderBoardRendererEvents::OPEN_GUILD_BOARD_SCREEN);
        tap("guildBtn");
        const auto windows = WindowLayer::getInstance()->windows();
        // Both conditions count: a single window that is no AlertWindow, or an alert among others,
        // does not pass as alerted.
        const bool alerted = windows.size() == 1 && std::dynamic_pointer_cast<AlertWindow>(windows[0]);
        EXPECT_EQ(alerted, c.alert) << c.guildId << " over " << c.shown;
        EXPECT_EQ(*opened, c.opens ? 1 : 0) << c.guildId << " over " << c.shown;
        // The content hides exactly when the guild board opens. After an alert, or with the guild
        // already shown, the profile must stay in view.
        EXPECT_EQ(board->content->visible(), !c.opens);
        if (c.opens) {
            // The stored guild number now names the guild just opened, replacing an empty or
            // different one.
            EXPECT_EQ(store().guildSelectedFromLeaderBoard, c.guildId);
            store().raise(GuildBoardEvents::HOME_BUTTON_CLICK);
            EXPECT_TRUE(board->content->visible()) << "the guild board's home shows the profile again";
        }
        board->removeFromParent();
        WindowLayer::getInstance()->closeAllWindow();
        settle();
    }
}

TEST_F(BattleOtherPlayerProfileTest, LinksHideTheBoardUntilTheirScreenReturns) {
    struct Case {
        const char* button;
        const char* raised;
        const char* answer;
        // When set, the button is also tapped before the reply, and that tap must raise nothing.
        // The table makes no statement about early taps on the other two links.
        bool needsReply;
    };
    const Case cases[] = {
        {"wallBtn", Board::ON_OPEN_WALL, WallScreenEvents::BACK_BUTTON_CLICK, true},
        {"allyBtn", Board::OPEN_ALLIES_BOARD, OtherAllyScreenEvents::HOME_BUTTON_CLICK, false},
        {"myAuctionBtn", Board::OPEN_MY_AUCTION, AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN, false},
    };
    for (const auto& c : cases) {
        openBoard();
        auto raised = counter(c.raised);
        if (c.needsReply) {
            tap(c.button);
            EXPECT_EQ(*raised, 0) << c.button << " acts only once the profile has arrived";
        }
        announce(profile());
        tap(c.button);
        EXPECT_EQ(*raised, 1) << c.button;
        // Only the content is hidden. The board itself stays on its parent and goes on listening,
        // which is how the answering event on the next line can show it again.
        EXPECT_FALSE(board->content->visible()) << c.button;
        store().raise(c.answer);
        EXPECT_TRUE(board->content->visible()) << c.button;
        board->removeFromParent();
    }
}

TEST_F(BattleOtherPlayerProfileTest, WallLinkCarriesTheIdentityAndNameAndHidesTheChat) {
    openBoard();
    announce(profile());
    FieldMap wall;
    std::vector<bool> chatStates;
    // The map belongs to the event, so it is copied out while the handler runs and read after the
    // tap.
    subs += store().subscribe(Board::ON_OPEN_WALL, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        if (auto* map = data ? data->dataAs<FieldMap>() : nullptr) wall = *map;
    });
    subs += store().subscribe(HomeScreenEvents::CHANGE_CHAT_TAB_STATE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        if (auto* flag = data ? data->dataAs<bool>() : nullptr) chatStates.push_back(*flag);
    });
    tap("wallBtn");
    EXPECT_EQ(wall.textOr("pID"), PLAYER);
    // The wall receives the bare name, without the leading blank that the board's own name texts
    // carry.
    EXPECT_EQ(wall.textOr("pName"), "Ysolde");
    // Comparing the whole list also fixes the number of events: one message that hides the chat
    // and no second one.
    EXPECT_EQ(chatStates, std::vector<bool>{false});
}

TEST_F(BattleOtherPlayerProfileTest, HireLinkHandsTheSixFieldsToTheHireWindow) {
    FieldMap handed;
    int made = 0;
    // The factory is static and outlives the board, and this one captures two locals of the test
    // by reference. It must therefore be taken out again before the test ends.
    Board::setHireWindowFactory([&](const FieldMap& player) -> std::shared_ptr<BaseWindow> {
        handed = player;
        ++made;
        // Returning null means that no window is made; the board has to cope with that, and the
        // test needs nothing beyond the fields handed over.
        return nullptr;
    });
    openBoard();
    tap("hireBtn");
    EXPECT_EQ(made, 0) << "before the reply";
    auto record = profile();
    record->hireValue = std::string("900");
    record->goldHireValue = std::string("2400");
    record->hirerName = std::string("Brannoc");
    announce(record);
    tap("hireBtn");
    // The reset comes before the ASSERT, which leaves the test at once when it fails. In the other
    // order a failure would leave a factory with dangling references for later tests.
    Board::setHireWindowFactory({});
    ASSERT_EQ(made, 1);
    // Here it matters only that each of the six fields is present; two of the values are compared
    // afterwards.
    for (const char* field : {"opponentID", "opponentName", "realmGuildID", "hirerName", "hireValue", "goldHireValue"})
        EXPECT_TRUE(handed.text(field)) << field;
    EXPECT_EQ(handed.textOr("goldHireValue"), "2400");
    EXPECT_EQ(handed.textOr("hirerName"), "Brannoc");
}

// ---- leaving ----

TEST_F(BattleOtherPlayerProfileTest, LeavingMidRequestDropsTheLateReplyAndPictures) {
    openBoard();
    auto back = counter(Board::ON_BACK);
    // The board leaves its parent while the profile request is out. The test still holds a pointer
    // to it, so the board can be asked after the late reply whether it took anything in.
    board->removeFromParent();
    EXPECT_EQ(*back, 1);
    announce(profile());
    EXPECT_FALSE(board->loadDataComplete()) << "a reply after leaving fills nothing";

    // Leaving while pictures are out: their late answers reach no board.
    openBoard();
    auto record = profile();
    record->helmTmpID = std::string("B3003");
    announce(record);
    ASSERT_EQ(game.waiting().size(), 1u);
    // The weak pointer watches the board without owning it. Once the parent and the test have let
    // go, it expires only if no subscription or waiting lookup still holds the board.
    std::weak_ptr<BattleOtherPlayerProfile> weak = board;
    board->removeFromParent();
    board.reset();
    EXPECT_TRUE(weak.expired()) << "nothing keeps a closed board alive";
    const auto waiting = game.waiting();
    // The lookup is answered after the board has been destroyed. A callback that still used the
    // board would touch freed memory here, so running through to the end is the check.
    for (size_t i : waiting) game.answer(i, ReplyValue::ioError());
    settle();
}

TEST_F(BattleOtherPlayerProfileTest, AnotherBoardLeavingHidesTheChatForAShownBoard) {
    openBoard();
    // openBoard puts the new board into the same member, so the first one needs its own pointer to
    // stay reachable.
    auto shown = board;
    openBoard();
    std::vector<bool> chatStates;
    subs += store().subscribe(HomeScreenEvents::CHANGE_CHAT_TAB_STATE, [&](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        if (auto* flag = data ? data->dataAs<bool>() : nullptr) chatStates.push_back(*flag);
    });
    board->removeFromParent();
    // One message is expected, with the chat hidden. It comes from the first board, which is still
    // shown and reacts to the other board's leaving.
    EXPECT_EQ(chatStates, std::vector<bool>{false}) << "the board still shown answers";
    // The member no longer points to this board, so the test takes it down itself.
    shown->removeFromParent();
}

}  // namespace
