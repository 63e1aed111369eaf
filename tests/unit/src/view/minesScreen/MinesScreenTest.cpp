/*
 * Drives the mines screen from its list of mines, through the choice of a pick and the dig itself,
 * to the popup with the finds. Control passes through events on the store: a row's click names a
 * mine, the screen decides between digging, offering to equip and offering the market, and
 * START_DIGGING opens the dig window. Replies either come over the connection or are handed
 * straight to the digging controller. Tests of the dig delay load the list first and then take
 * over the clock. The fixture resets the world and the store before each test, because digging and
 * equipping change both.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/outer/ImageLoader.h"
#include "event/MinesEvent.h"
#include "event/ObjectDataEvent.h"
#include "model/character/InventoryItem.h"
#include "model/character/ItemNotice.h"
#include "model/minesData/DiggingController.h"
#include "model/minesData/MinesConsts.h"
#include "model/minesData/MinesController.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "tests_support/ManualLoop.h"
#include "unit/src/control/game/HomeHubFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/minesScreen/DigScreen.h"
#include "view/minesScreen/MinesScreen.h"
#include "view/minesScreen/MinningElement.h"
#include "view/minesScreen/PickAxeOffer.h"
#include "view/minesScreen/RecieveMinesElement.h"
#include "view/minesScreen/RecieveMinesPopup.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/LoadingWindow.h"

namespace {

// SG10000000002 of the stand-in world: a Miner's Pick (K1001) in the bag, a staff (J1001) in the
// right hand, enough level and energy for the first mine.
constexpr const char* kRealm = "SG1";
constexpr const char* kCharId = "0000000002";

// Fills in just the three fields by which the tests tell items apart; the others keep their
// defaults.
std::shared_ptr<InventoryItem> itemRecord(const std::string& itemId, const std::string& templateId,
                                          const std::string& type) {
    auto item = std::make_shared<InventoryItem>();
    item->itemId = itemId;
    item->itemTempId = templateId;
    item->itemType = type;
    return item;
}

FieldMap found(const std::string& name, const std::string& id, const std::string& templateId) {
    FieldMap row;
    row.set("item_Name", name);
    row.set("itemID", id);
    row.set("itemTemplateID", templateId);
    return row;
}

// Builds a dig reply as the controller takes it. The key "numItems" holds the list of found rows
// itself, not a number; the count in the popup comes out as the number of rows.
FieldMap digReply(const std::string& code, FieldList items, const std::string& xp) {
    FieldMap reply;
    reply.set("respond", code);
    reply.set("xpReward", xp);
    reply.set("hasLevel", std::string("N"));
    reply.set("numItems", FieldValue(std::move(items)));
    return reply;
}

// Art or a part that is missing yields a readable marker with the part's name, so the failing
// comparison tells what was absent.
std::string textOf(const std::shared_ptr<qor::DisplayObjectContainer>& art, const std::string& part) {
    auto field = art ? std::dynamic_pointer_cast<qor::TextField>(art->findByPath(part)) : nullptr;
    return field ? field->text() : "(no " + part + ")";
}

}  // namespace

// Signs in a character whose state in the world and in the store agree, and counts the events that
// leave the screen. The screen itself isn't opened here, since some tests change the store or
// script a reply before it exists.
class MinesScreenTest : public HomeHubFixture {
  protected:
    void SetUp() override {
        HomeHubFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "mines.xml"});
        signInAs(kRealm, kCharId);
        // The suite shares one world: a pick axe an earlier test equipped goes back into the bag.
        world().changeItems(kRealm, kCharId, [](standin::World::ItemStock& st) {
            auto typeOf = [&](const std::string& id) {
                return st.templates.at(st.items.at(id).templateId).type;
            };
            // A reference, so the swap below changes the world's own record. The ids in the bag
            // are references for the same reason.
            std::string& hand = st.character.worn["rWeaponId"];
            for (std::string& id : st.character.bag) {
                // Swaps a pick in the hand for a staff in the bag. After the swap the hand holds a
                // "J", so the condition fails for the remaining entries and a second swap can't
                // happen.
                if (typeOf(hand) == "K" && typeOf(id) == "J") std::swap(hand, id);
            }
            // Energy is refilled too, so digs in earlier tests can't make a later one fail for
            // lack of it.
            st.character.energy = st.character.energyMax;
        });
        // Taken after the reset above, so the bag copied into the store is the restored one.
        const auto c = *world().character(kRealm, kCharId);
        auto bag = std::make_shared<InventoryItemList>();
        for (const std::string& id : c.bag) {
            const auto item = world().item(id);
            bag->push_back(itemRecord(id, item->templateId, world().itemTemplate(item->templateId)->type));
        }
        store().setInventoryItems(bag);
        store().setWeaponItem(std::make_shared<InventoryItemList>(
            InventoryItemList{itemRecord(c.worn.at("rWeaponId"), "J1001", "J")}));
        // Set by hand to match the staff in the weapon list; the screen digs at once when this
        // flag is true.
        store().isUsingPickAxe = false;
        for (const char* name : {MinesEvent::START_DIGGING, MinesScreenEvents::GOTO_MARKET}) {
            // The name is captured by value, so each handler counts under its own event. Reading a
            // name that was not raised gives 0, as the map creates the entry.
            subs.push_back(store().subscribe(name, [this, name](qor::Event&) { ++raised[name]; }));
        }
    }
    void TearDown() override {
        // A test may already have taken the screen off the stage, hence the check of its parent.
        if (screen && screen->parent()) stage->removeChild(screen);
        screen.reset();
        HomeHubFixture::TearDown();
    }

    // A mines screen on the stage with the list loaded.
    void openScreen() {
        screen = std::make_shared<MinesScreen>();
        stage->addChild(screen);
        // The list arrives over the event loop. Nothing may be asserted about rows before this
        // returns, and tests with a manual clock create it only afterwards.
        ASSERT_TRUE(runUntil([&] { return screen->screenDataLoaded(); }));
    }
    std::vector<std::shared_ptr<MinningElement>> rows() const {
        std::vector<std::shared_ptr<MinningElement>> out;
        // The cast leaves a null entry for a row of another class, and keeps the positions, so
        // callers can test each one.
        for (const auto& r : screen->list()->rowArray())
            out.push_back(std::dynamic_pointer_cast<MinningElement>(r));
        return out;
    }
    template <typename W>
    std::shared_ptr<W> window() const {
        // Returns the first open window of the wanted class, or null. The tests use it both to
        // reach a window and to show that none is open.
        for (const auto& w : WindowLayer::getInstance()->windows()) {
            if (auto typed = std::dynamic_pointer_cast<W>(w)) return typed;
        }
        return nullptr;
    }
    // Raises on the store the event of a row's dig button, with the mine's id as its payload, so
    // no row has to be clicked.
    void pressDig(const std::string& mineId) {
        ObjectDataEvent click(MinningElement::MINING_CLICK, false, false, mineId);
        store().raise(click);
    }

    std::shared_ptr<MinesScreen> screen;
    std::vector<qor::Subscription> subs;
    std::map<std::string, int> raised;
};

TEST_F(MinesScreenTest, TheListIsFetchedOnceAndDrawnByLevelWithTheClosedMineDimmed) {
    screen = std::make_shared<MinesScreen>();
    stage->addChild(screen);
    // Checked before the loop turns, while the reply can't have been handled yet.
    EXPECT_TRUE(screen->isWaiting());
    EXPECT_TRUE(window<LoadingWindow>()) << "the first opening waits for the list";
    ASSERT_TRUE(runUntil([&] { return screen->screenDataLoaded(); }));
    EXPECT_FALSE(window<LoadingWindow>());
    const auto list = rows();
    ASSERT_EQ(list.size(), 4u);
    struct Expected {
        const char* id;
        const char* level;
        int frame;
        bool open;
    };
    // Level order and frame order run together here, and the fourth mine alone is closed: its row
    // is dimmed and its dig button hidden.
    const Expected expected[] = {{"00001", "Level 5", 1, true},
                                 {"00002", "Level 20", 2, true},
                                 {"00003", "Level 40", 3, true},
                                 {"00004", "Level 60", 4, false}};
    for (size_t i = 0; i < list.size(); ++i) {
        ASSERT_TRUE(list[i]);
        const auto& row = *list[i];
        EXPECT_EQ(row.MineID(), expected[i].id);
        EXPECT_EQ(row.BaseLevel(), expected[i].level);
        ASSERT_TRUE(row.clip());
        EXPECT_EQ(row.clip()->currentFrame(), expected[i].frame) << row.MineID();
        // The row's frames are pictures to choose from, so the clip has to stand still on its
        // frame.
        EXPECT_FALSE(row.clip()->isPlaying());
        EXPECT_DOUBLE_EQ(row.alpha(), expected[i].open ? 1.0 : MinningElement::UNAVAILABLE_ALPHA)
            << row.MineID();
        auto button = row.clip()->findByPath("_btnMining");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->visible(), expected[i].open) << row.MineID();
        EXPECT_EQ(textOf(row.clip(), "_txtBaseLevel"), expected[i].level);
        EXPECT_EQ(textOf(row.clip(), "_txtMineName"), row.MineName());
    }
    // A second opening in the run draws the kept list at once, without asking.
    stage->removeChild(screen);
    // Recording starts after the first opening, so the request that fetched the list isn't counted
    // and zero means the second screen asked for nothing.
    record("miningData");
    auto again = std::make_shared<MinesScreen>();
    stage->addChild(again);
    EXPECT_TRUE(again->screenDataLoaded());
    EXPECT_FALSE(window<LoadingWindow>());
    EXPECT_EQ(again->list()->rowArray().size(), 4u);
    // Gives a request that was sent by mistake time to arrive before the count is read.
    runFor(100);
    EXPECT_EQ(seenCount(), 0u);
    stage->removeChild(again);
}

TEST_F(MinesScreenTest, RowFramesAndLevelsForAnyBaseLevel) {
    struct Case {
        const char* level;
        int frame;
        const char* text;
    };
    // Levels 20, 40 and 60 pick frames 2, 3 and 4, and the other levels tried stay on frame 1. A
    // leading space is ignored, and a level that can't be read counts as 0.
    for (const Case& c : {Case{"5", 1, "Level 5"}, Case{"20", 2, "Level 20"}, Case{" 40", 3, "Level 40"},
                          Case{"60", 4, "Level 60"}, Case{"10", 1, "Level 10"}, Case{"", 1, "Level 0"},
                          Case{"x9", 1, "Level 0"}}) {
        MinningElement row;
        row.setMiningData("1", "Mine", c.level, "Y", "d");
        EXPECT_EQ(row.clip()->currentFrame(), c.frame) << "'" << c.level << "'";
        EXPECT_EQ(row.BaseLevel(), c.text) << "'" << c.level << "'";
    }
}

TEST_F(MinesScreenTest, NoPickAnywhereOffersTheMarketAndConfirmingAsksForIt) {
    // The bag has to be emptied before the press; with a staff in the hand there is then no pick
    // in either place.
    store().setInventoryItems(std::make_shared<InventoryItemList>());
    openScreen();
    pressDig("00001");
    EXPECT_EQ(screen->currentDigArea(), "00001");
    auto confirm = window<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), MinesScreen::MARKET_OFFER);
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 0);
    confirm->onConfirm();
    EXPECT_EQ(raised[MinesScreenEvents::GOTO_MARKET], 1);
    // Declining a second offer does nothing more.
    pressDig("00001");
    window<ConfirmWindow>()->onClosePopUpHandler();
    // Still 1 from the first offer, so declining raised no further request for the market.
    EXPECT_EQ(raised[MinesScreenEvents::GOTO_MARKET], 1);
    EXPECT_EQ(screen->pickOffer(), nullptr);
}

TEST_F(MinesScreenTest, APickInHandDigsAtOnceWithoutAQuestion) {
    store().isUsingPickAxe = true;
    openScreen();
    // Code "3" is a failed dig, which closes the dig window as soon as the reply is handled,
    // without the delay that a success has.
    record("diggingData", standin::ReplyFields().set("respond", "3"));
    pressDig("00002");
    EXPECT_FALSE(window<ConfirmWindow>());
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 1);
    // The dig window is there right after the press, before the reply has come.
    ASSERT_TRUE(screen->digScreen());
    EXPECT_TRUE(window<DigScreen>());
    // Both conditions are needed: the request may be seen before its reply has closed the window.
    ASSERT_TRUE(runUntil([&] { return seenCount() == 1 && !window<DigScreen>(); }));
    EXPECT_EQ(seen()[0].frame.payload, "00002");
    EXPECT_EQ(notices(), std::vector<std::string>{MinesConsts::MINING_UNSUCCESSFUL});
}

TEST_F(MinesScreenTest, ThePickInTheBagIsEquippedThroughTheOfferAndTheDigFollows) {
    openScreen();
    pressDig("00001");
    auto confirm = window<ConfirmWindow>();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), MinesScreen::EQUIP_OFFER);
    // Confirming starts the equip request and shows the loading window. The dig follows from its
    // reply, which is why START_DIGGING is awaited below.
    confirm->onConfirm();
    ASSERT_TRUE(screen->pickOffer());
    EXPECT_TRUE(window<LoadingWindow>());
    ASSERT_TRUE(runUntil([&] { return raised[MinesEvent::START_DIGGING] == 1; }));
    // The flag has to be set by the time the dig starts, since later presses rely on it to skip
    // the question. This equip also changes the shared world, which SetUp undoes.
    EXPECT_TRUE(store().isUsingPickAxe);
    EXPECT_TRUE(screen->digScreen());
}

TEST_F(MinesScreenTest, AnEquipFailureShowsItsNoticeAndNoDigFollows) {
    openScreen();
    // The scripted refusal has to be in place before the offer is confirmed, because confirming
    // sends the request.
    record("equipItemData", standin::ReplyFields().set("respond", "3").set("toItemId", "000000000"));
    pressDig("00001");
    window<ConfirmWindow>()->onConfirm();
    ASSERT_TRUE(runUntil([&] { return !notices().empty(); }));
    EXPECT_EQ(notices(), std::vector<std::string>{ItemNotice::equipNotice("3")});
    EXPECT_FALSE(window<LoadingWindow>());
    // The notice alone doesn't rule out a dig that starts late, so the loop runs on before the
    // count is checked.
    runFor(200);
    EXPECT_EQ(raised[MinesEvent::START_DIGGING], 0);
}

// ---- the dig window, on the manual clock ----

TEST_F(MinesScreenTest, FailedDigCodesShowTheirNoticeAndCloseTheDigWindowWithoutPopup) {
    // The list needs the ordinary loop to arrive, so the screen is opened before the manual clock
    // takes over.
    openScreen();
    ManualMainLoop loop;
    struct Case {
        const char* code;
        std::vector<std::string> notices;
    };
    // Codes 1 to 5 have a notice of their own. "9" and "H" have none, yet they must close the dig
    // window just the same.
    for (const Case& c :
         {Case{"1", {MinesConsts::INSUFFICIENT_ENERGY}}, Case{"2", {MinesConsts::INSUFFICIENT_LEVEL}},
          Case{"3", {MinesConsts::MINING_UNSUCCESSFUL}}, Case{"4", {MinesConsts::NO_SPACE}},
          Case{"5", {MinesConsts::DONT_HAVE_PICK}}, Case{"9", {}}, Case{"H", {}}}) {
        // Clears what the previous round left open, so the window found below belongs to this
        // round.
        WindowLayer::getInstance()->closeAllWindow();
        store().raise(MinesEvent::START_DIGGING);
        auto dig = window<DigScreen>();
        ASSERT_TRUE(dig) << c.code;
        ASSERT_TRUE(dig->animation());
        EXPECT_TRUE(dig->animation()->isPlaying());
        // The reply goes straight to the controller and takes effect within this call, so the
        // checks below need no waiting.
        store().diggingController()->setDiggingData(digReply(c.code, {}, "10"));
        EXPECT_EQ(notices(), c.notices) << c.code;
        EXPECT_FALSE(window<DigScreen>()) << c.code;
        // `dig` still owns the closed window, so its animation can be examined after it left the
        // layer.
        EXPECT_FALSE(dig->animation()->isPlaying());
        // Goes past the delay of a successful dig, to show that a failure left no timer behind
        // that would open the popup.
        loop.advance(DigScreen::DIG_DELAY_MS + 100);
        EXPECT_FALSE(window<RecieveMinesPopup>()) << c.code;
    }
}

TEST_F(MinesScreenTest, ASuccessfulDigOpensThePopup2500msLaterWithItsRows) {
    openScreen();
    ManualMainLoop loop;
    store().raise(MinesEvent::START_DIGGING);
    FieldList items{found("Iron Ore", "000000901", "OR501"), found("Faded Map", "000000902", "TR603")};
    store().diggingController()->setDiggingData(digReply("0", items, "1500"));
    // Stops one millisecond short of the delay, then adds the last one, so the popup is tied to
    // the exact moment and not just to some later time.
    loop.advance(DigScreen::DIG_DELAY_MS - 1);
    EXPECT_TRUE(window<DigScreen>());
    EXPECT_FALSE(window<RecieveMinesPopup>());
    loop.advance(1);
    EXPECT_FALSE(window<DigScreen>());
    auto popup = window<RecieveMinesPopup>();
    ASSERT_TRUE(popup);
    // The count is taken from the rows of the reply, and the experience gets a plus sign and
    // thousands separators: "1500" becomes "+1,500". A blank experience, as in the second dig
    // below, reads "+0".
    EXPECT_EQ(textOf(popup->content, "_txtItemFound"), "2");
    EXPECT_EQ(textOf(popup->content, "_txtXPReward"), "+1,500");
    ASSERT_EQ(popup->rows().size(), 2u);
    EXPECT_EQ(popup->rows()[0]->itemName(), "Iron Ore");
    EXPECT_EQ(popup->rows()[0]->itemId(), "000000901");
    EXPECT_EQ(textOf(popup->rows()[1]->content(), "_txtItemName"), "Faded Map");
    EXPECT_EQ(popup->rows()[1]->itemImageSrc(), "");
    EXPECT_EQ(popup->list()->rowArray().size(), 2u);
    EXPECT_GT(popup->rows()[0]->itemWidth, 0);

    // A dig without items, and a blank experience.
    WindowLayer::getInstance()->closeAllWindow();
    store().raise(MinesEvent::START_DIGGING);
    store().diggingController()->setDiggingData(digReply("0", {}, ""));
    loop.advance(DigScreen::DIG_DELAY_MS);
    popup = window<RecieveMinesPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(popup->content, "_txtItemFound"), "0");
    EXPECT_EQ(textOf(popup->content, "_txtXPReward"), "+0");
    EXPECT_TRUE(popup->rows().empty());
}

TEST_F(MinesScreenTest, ClosingThePopupAsksForTheProfileAndInventoryOnce) {
    // Recording is set up before the popup is closed, since closing is what sends the request.
    record("profileAndInventoryData");
    auto popup = std::make_shared<RecieveMinesPopup>();
    WindowLayer::getInstance()->openWindow(popup);
    auto button = popup->content->findByPath("_btnClosePopup");
    ASSERT_TRUE(button);
    qor::MouseEvent click(qor::MouseEvent::CLICK, true, 0, 0, 0, 0);
    button->dispatchEvent(click);
    EXPECT_FALSE(window<RecieveMinesPopup>());
    ASSERT_TRUE(runUntil([&] { return seenCount() >= 1; }));
    // One request has been seen; the extra time lets a second one show itself before the exact
    // count is checked.
    runFor(100);
    EXPECT_EQ(seenCount(), 1u);
}

TEST_F(MinesScreenTest, AScreenThatLeftHearsNothingAndItsDigWindowOpensNoPopup) {
    openScreen();
    ManualMainLoop loop;
    store().raise(MinesEvent::START_DIGGING);
    // Held here because the screen drops its dig window on leaving, and the timer has to be
    // examined after that.
    auto dig = screen->digScreen();
    ASSERT_TRUE(dig);
    // A successful reply starts the delay, so there is a running timer for the screen's removal to
    // stop.
    store().diggingController()->setDiggingData(digReply("0", {found("Iron Ore", "1", "OR501")}, "5"));
    EXPECT_TRUE(dig->timerRunning());
    stage->removeChild(screen);
    EXPECT_FALSE(dig->timerRunning()) << "the dig window's timer stops with the screen";
    loop.advance(DigScreen::DIG_DELAY_MS * 2);
    EXPECT_FALSE(window<RecieveMinesPopup>());
    // Later events of the mines reach nothing.
    WindowLayer::getInstance()->closeAllWindow();
    store().raise(MinesEvent::START_DIGGING);
    store().raise(MinesEvent::DONT_HAVE_PICK);
    MinesEvent fail(MinesEvent::DIGGING_FAIL, std::string("2"));
    store().raise(fail);
    EXPECT_TRUE(WindowLayer::getInstance()->windows().empty());
    EXPECT_EQ(screen->digScreen(), nullptr);
}

TEST_F(MinesScreenTest, AListReplyAfterTheScreenLeftReachesNothing) {
    screen = std::make_shared<MinesScreen>();
    stage->addChild(screen);
    // Confirms that the list is still on its way when the screen is removed.
    ASSERT_TRUE(screen->isWaiting());
    stage->removeChild(screen);
    // The reply is still taken in by the controller, which keeps the list in the store. Waiting
    // for it there proves that the reply came and that the absent screen ignored it.
    ASSERT_TRUE(runUntil([&] { return store().minesController()->minesDataArray().has_value(); }));
    EXPECT_TRUE(screen->list()->rowArray().empty());
    EXPECT_FALSE(screen->screenDataLoaded());
}

TEST_F(MinesScreenTest, AnUncachedFoundItemAsksForItsDownloadIdAndARowThatLeftAsksNothing) {
    record("getDownloadItemId", standin::ReplyFields()
                                    .set("respond", "0")
                                    .set("itemTempId", "OR501")
                                    .set("itemDownloadId", "dl-or501"));
    auto popup = std::make_shared<RecieveMinesPopup>();
    WindowLayer::getInstance()->openWindow(popup);
    auto item = std::make_shared<MinesItemFoundData>();
    item->itemName = "Iron Ore";
    item->itemID = "000000901";
    item->itemTemplateID = "OR501";
    // The same item twice gives two rows that want the same picture, so the number of requests
    // tells how many rows asked.
    popup->setMinesData({item, item});
    ASSERT_EQ(popup->rows().size(), 2u);
    auto kept = popup->rows()[0];
    auto gone = popup->rows()[1];
    // The second row leaves before anything came back.
    gone->parent()->removeChild(gone.get());
    ASSERT_TRUE(runUntil([&] { return kept->picture() && kept->picture()->finished(); }, 8000));
    EXPECT_EQ(kept->picture()->parent(), kept->pictureFrame().get());
    runFor(200);
    ASSERT_EQ(seenCount(), 1u) << "one download-id request, from the row still shown";
    // The request carries the template id and not the id of the found item, because the picture
    // belongs to the template.
    EXPECT_EQ(seen()[0].frame.payload, "OR501");
    EXPECT_EQ(gone->picture(), nullptr);
    EXPECT_FALSE(gone->isAsking());
}
