/*
 * Drives the blacksmith screen through its item grid, offers, level and quality upgrades and late
 * replies, and checks what it shows, asks for and leaves in the store. A test fills the bag, shows
 * the screen, chooses an item and taps buttons; the request waits in the recorder until the test
 * answers it, so the state between request and reply can be checked too. Offers outlive the screen
 * that fetched them, so a later case in a loop may choose an item without a new request. Tests
 * that loop over cases clean up between them, since SetUp runs once per test.
 */
#include "view/screen/BlacksmithScreen.h"

#include "engine/outer/ImageLoader.h"
#include "engine/utils/ClassRegistry.h"
#include "platform/display/BitmapData.h"
#include "model/trade/UpgradeItemData.h"
#include "scrollControl/ItemContainerVosk.h"
#include "unit/src/view/screen/BlacksmithFixture.h"
#include "view/itemContainer/InventoryItemContainer.h"
#include "view/screen/BlacksmithItemFrame.h"
#include "view/screen/HomeScreen.h"

class BlacksmithScreenTest : public BlacksmithFixture {};

TEST_F(BlacksmithScreenTest, TheHubCreatesTheScreenByItsClassName) {
    HomeScreen::registerScreenClasses();
    auto created = ClassRegistry<BaseScreen>::instance().create(HomeScreen::blacksmithScreenInfo.className);
    ASSERT_TRUE(created);
    EXPECT_TRUE(std::dynamic_pointer_cast<BlacksmithScreen>(created));
}

// Of the eight entries just types B and G are equipment. 2, K, 1, 6 and the empty type drop out,
// and the second entry with id 100000002 is skipped, which leaves two items in bag order.
TEST_F(BlacksmithScreenTest, TheGridListsEachEquipmentItemOnceOnTenPagesAndLocksPagesBeyondTheBag) {
    setBag({item("100000001", "2"), item("100000002", "B"), item("100000003", "K"), item("100000004", ""),
            item("100000005", "1"), item("100000002", "B"), item("100000006", "G"), item("100000007", "6")},
           "35");
    showScreen();
    ASSERT_EQ(screen->listedItems().size(), 2u);
    EXPECT_EQ(trim(screen->listedItems()[0]->itemId), "100000002");
    EXPECT_EQ(trim(screen->listedItems()[1]->itemId), "100000006");
    ASSERT_EQ(screen->pages().size(), 10u);
    // 35 slots leave pages 1 to 3 open and lock pages 4 to 10; a locked page is still one of the
    // ten.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(screen->pages()[p - 1]->locked->visible(), p >= 4) << "page " << p;
    EXPECT_EQ(textAt("itemContainerScreen.pageNumber"), "1/10");
    EXPECT_FALSE(screen->buttonsEnabled());
    EXPECT_FALSE(shownAt("close"));
    EXPECT_FALSE(screen->upgradePanelShown());
    // Swipes count the page.
    qor::DisplayEvent next(ItemContainerVosk::MOVE_NEXT);
    screen->pager()->dispatchEvent(next);
    EXPECT_EQ(textAt("itemContainerScreen.pageNumber"), "2/10");
}

TEST_F(BlacksmithScreenTest, AnInventoryWithoutEquipmentGivesTenEmptyPages) {
    setBag({item("100000001", "2"), item("100000005", "1"), item("100000003", "K")}, "30");
    showScreen();
    EXPECT_TRUE(screen->listedItems().empty());
    ASSERT_EQ(screen->pages().size(), 10u);
    EXPECT_FALSE(screen->pages()[2]->locked->visible());
    EXPECT_TRUE(screen->pages()[3]->locked->visible());
}

// Follows an offer from request to cache. While the request is out, one loading window is open and
// the buttons are off; the reply closes the window, turns the buttons on and fills the panel.
TEST_F(BlacksmithScreenTest, ChoosingAnItemFetchesItsOfferOnceAndLaterChoicesUseTheCache) {
    auto helm = item("100000002", "B", "YY", "03");
    setBag({helm});
    showScreen();
    screen->setCurrentSelectedItem(helm);
    EXPECT_EQ(requests->calls, std::vector<std::string>{"offer:100000002"});
    EXPECT_EQ(loadingWindows(), 1u);
    EXPECT_FALSE(screen->buttonsEnabled());
    answer(offerReply("100000002"));
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_TRUE(screen->buttonsEnabled());
    EXPECT_EQ(textAt("itemContainerScreen.itemName"), "Item 002");
    // The item holds 07 and E; the panel drops the leading zero and spells the quality out.
    EXPECT_EQ(textAt("itemContainerScreen.itemLevel"), "Level 7");
    EXPECT_EQ(textAt("itemContainerScreen.itemQuality"), "Quality: Epic");
    EXPECT_TRUE(shownAt("itemContainerScreen.bigItemContainer.background.purple"));
    EXPECT_FALSE(shownAt("itemContainerScreen.bigItemContainer.background.green"));
    // An open first socket is shown at full strength, the gem of the second with its picture.
    EXPECT_EQ(partAt("itemContainerScreen.gemContainerBackground1")->alpha(), 1.0);
    EXPECT_FALSE(shownAt("itemContainerScreen.gemContainerBackground1.gem.g03"));
    EXPECT_TRUE(shownAt("itemContainerScreen.gemContainerBackground2"));
    EXPECT_TRUE(shownAt("itemContainerScreen.gemContainerBackground2.gem.g03"));
    // The two next items' pictures are asked for once.
    EXPECT_EQ(requests->count("picture:"), 2);
    EXPECT_TRUE(store().allItemInfo()->count("B2002"));
    EXPECT_TRUE(store().allItemInfo()->count("B3003"));

    // A new visit chooses from the cache: no request, no loading window.
    screen->removeFromParent();
    // Cleared so that the empty check below speaks for the second visit alone. The new screen
    // finds the offer kept from the first visit.
    requests->calls.clear();
    showScreen();
    screen->setCurrentSelectedItem(helm);
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_TRUE(screen->buttonsEnabled());
}

// A type G item has one socket, so the second mark stays hidden even though the item carries YY
// there. The first holds 00, no socket, and is drawn faded.
TEST_F(BlacksmithScreenTest, ARingShowsOneSocketMark) {
    auto ring = item("100000006", "G", "00", "YY");
    setBag({ring});
    showScreen();
    choose(ring);
    EXPECT_FALSE(shownAt("itemContainerScreen.gemContainerBackground2"));
    EXPECT_DOUBLE_EQ(partAt("itemContainerScreen.gemContainerBackground1")->alpha(), BlacksmithScreen::EMPTY_SOCKET_ALPHA);
}

// Two ways to get no offer. A reply with code 4 ends the wait silently, while a failed connection
// gives a notice as well; in both the loading window closes and the buttons stay off.
TEST_F(BlacksmithScreenTest, ARefusedOrUnreadableOfferLeavesTheButtonsOff) {
    auto helm = item("100000002", "B");
    setBag({helm});
    showScreen();
    screen->setCurrentSelectedItem(helm);
    answer(offerReply("100000002", {{"respond", "4"}}));
    EXPECT_FALSE(screen->buttonsEnabled());
    EXPECT_TRUE(notices().empty());  // a refused offer gives no notice
    EXPECT_EQ(loadingWindows(), 0u);

    auto boots = item("100000008", "D");
    bag().push_back(boots);
    screen->setCurrentSelectedItem(boots);
    answerIOError();
    EXPECT_FALSE(screen->buttonsEnabled());
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_EQ(notices(), std::vector<std::string>{notice("connectionTimeout")});
    // One line for both replies together: the broken connection is logged, the refusal is not.
    EXPECT_EQ(logCount("BlacksmithCommand"), 1);
}

// Both upgrades share one panel, which is filled anew for the button tapped. The level values of
// the offer are checked first, then the quality values in the same text fields.
TEST_F(BlacksmithScreenTest, LevelAndQualityPanelsShowTheirItemsCostsAndChances) {
    auto helm = item("100000002", "B");
    setBag({helm});
    showScreen();
    choose(helm);
    tapButton("upgradeLevelButton");
    ASSERT_TRUE(screen->upgradePanelShown());
    EXPECT_EQ(screen->panelMode(), BlacksmithScreen::UPGRADE_LEVEL_NAME);
    EXPECT_EQ(textAt("upgradeScreen.screenName"), "UPGRADE LEVEL");
    EXPECT_EQ(textAt("upgradeScreen.itemName1"), "Item 002");
    EXPECT_EQ(textAt("upgradeScreen.itemName2"), "Warden Helm");
    EXPECT_EQ(textAt("upgradeScreen.description1"), "Level 7");
    // 008 reads as Level 8, and 1200 gets its thousands mark. A chance of 55 falls in the band
    // from 40 to 59, so the word is Moderate.
    EXPECT_EQ(textAt("upgradeScreen.description2"), "Level 8");
    EXPECT_EQ(textAt("upgradeScreen.crystalRequire"), "x1,200");
    EXPECT_EQ(textAt("upgradeScreen.dragonBallRequire"), "x3");
    EXPECT_EQ(textAt("upgradeScreen.goldRequire"), "15,000 gold");
    EXPECT_EQ(textAt("upgradeScreen.chanceDes"), "Moderate");
    EXPECT_TRUE(shownAt("upgradeScreen.upgradeButton"));
    EXPECT_FALSE(shownAt("upgradeScreen.sendAddSocketButton"));
    EXPECT_TRUE(shownAt("upgradeScreen.socket2.background.green"));
    EXPECT_TRUE(shownAt("upgradeScreen.belowInfo"));

    tapUpgradePanel("backButton");
    EXPECT_FALSE(screen->upgradePanelShown());
    EXPECT_TRUE(requests->count("upgrade:") == 0);

    tapButton("upgradeQualityButton");
    EXPECT_EQ(textAt("upgradeScreen.screenName"), "UPGRADE QUALITY");
    EXPECT_EQ(textAt("upgradeScreen.itemName2"), "Circlet of Dusk");
    EXPECT_EQ(textAt("upgradeScreen.description1"), "Epic");
    EXPECT_EQ(colourAt("upgradeScreen.description1"), 0xFF3399u);
    EXPECT_EQ(textAt("upgradeScreen.description2"), "Legendary");
    EXPECT_EQ(colourAt("upgradeScreen.description2"), 0xFF9900u);
    EXPECT_EQ(textAt("upgradeScreen.chanceDes"), "Slim but not Impossible!");
    EXPECT_EQ(textAt("upgradeScreen.goldRequire"), "20,000 gold");
}

TEST_F(BlacksmithScreenTest, AnItemWithoutANextItemKeepsTheItemPanel) {
    for (const char* field : {"lvlItemTempId", "qualityItemTempId"}) {
        // The reset drops the offer cached by the first pass. Without it choose would send no
        // request, the second pass would keep the first offer, and its own 00000 would not reach
        // the screen.
        MainData::getInstance().resetForTests();
        useDocument([](pugi::xml_document&) {});
        auto helm = item("100000002", "B");
        setBag({helm});
        showScreen();
        // The template id 00000 stands for no next item, so the button answers with a notice in
        // place of the panel.
        choose(helm, {{field, "00000"}});
        tapButton(std::string(field) == "lvlItemTempId" ? "upgradeLevelButton" : "upgradeQualityButton");
        EXPECT_FALSE(screen->upgradePanelShown()) << field;
        EXPECT_EQ(notices(), std::vector<std::string>{notice("notPossibleUpgrade")}) << field;
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
    }
}

namespace {

// One refused upgrade: the code of the reply, the balances it carries and the notice expected for
// it. In the notice the text before key: is kept as it stands, so a number can precede the
// document's wording.
struct RefusalCase {
    const char* code;
    std::map<std::string, std::string> balances;
    std::string notice;  // "key:" + a notice key of the document, or the literal text
};

}  // namespace

// The level upgrade costs 15000 gold, 1200 crystals and 3 dragon balls. The shortfall is the cost
// less the balance in the reply: 15000 - 12000 gives 3000, 3 - 0 gives 3, and 1200 - 1300 gives
// -100 with its sign. The stored 777 gold, 50 crystals and 4 dragon balls play no part in it.
TEST_F(BlacksmithScreenTest, UpgradeRefusalsNameTheShortfallOrTheCode) {
    const std::vector<RefusalCase> cases = {
        {"1", {{"currentGold", "12000"}}, "3000 key:insufficientMoney"},
        {"2", {{"currentCrystal", "1300"}}, "-100 key:insufficientCrystal"},
        {"3", {{"currentDragonBall", "0"}}, "3 key:insufficientDragonBall"},
        {"6", {{"currentGold", "900"}, {"currentCrystal", "7"}, {"currentDragonBall", "1"}}, "key:upgradeFail"},
        {"9", {}, "Upgrade fail respond 9"},
    };
    for (const RefusalCase& c : cases) {
        auto helm = item("100000002", "B");
        auto crystals = balance("100000090", InventoryItem::CRYSTAL_TEMP_ID, "50");
        auto dragonBalls = balance("100000091", InventoryItem::DRAGON_BALL_TEMP_ID, "4");
        setBag({helm, crystals, dragonBalls});
        store().homeData()->gold = "777";
        showScreen();
        choose(helm);
        tapButton("upgradeLevelButton");
        tapUpgradePanel("upgradeButton");
        confirmTop(BlacksmithScreen::CONFIRM_UPGRADE);
        EXPECT_EQ(requests->calls.back(), "upgrade:100000002L") << c.code;
        auto values = c.balances;
        values["respond"] = c.code;
        answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, values));
        std::string expected = c.notice;
        // 3000 key:insufficientMoney is cut at key: into 3000 with its space and the document's
        // words for insufficientMoney. A text without key: is compared as it is.
        if (auto at = expected.find("key:"); at != std::string::npos) {
            expected = expected.substr(0, at) + notice(expected.substr(at + 4));
        }
        EXPECT_EQ(notices(), std::vector<std::string>{expected}) << c.code;
        EXPECT_EQ(loadingWindows(), 0u) << c.code;
        EXPECT_TRUE(screen->upgradePanelShown()) << c.code;
        // Code 6 is the one refusal here that writes the reply's balances into the store. The
        // starting amounts differ from the reply's, so a value taken over by mistake would show.
        const bool refreshed = std::string(c.code) == "6";
        EXPECT_EQ(trim(store().homeData()->gold), refreshed ? "900" : "777") << c.code;
        EXPECT_EQ(trim(crystals->quantity), refreshed ? "7" : "50") << c.code;
        EXPECT_EQ(trim(dragonBalls->quantity), refreshed ? "1" : "4") << c.code;
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// The three replies fail as a whole: none arrives, the reply is cut at currentGold, or the gold
// reads 12x. The code 0 in the last two does not count as success, so gold, crystals and bag keep
// their values and no profile is asked for.
TEST_F(BlacksmithScreenTest, LostShortOrGarbledUpgradeRepliesChangeNothingAndSayTheConnectionFailed) {
    struct Case {
        const char* what;
        // Kept as a function because the reply can be given only after the request has gone out.
        std::function<void()> reply;
        int logLines;
    };
    const std::vector<Case> cases = {
        {"dead server", [&] { answerIOError(); }, 1},
        {"cut short", [&] { answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, {{"respond", "0"}}, "currentGold")); }, 1},
        {"balances no numbers",
         [&] { answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, {{"respond", "0"}, {"currentGold", "12x"}})); }, 1},
    };
    for (const Case& c : cases) {
        logLines.clear();
        auto helm = item("100000002", "B");
        auto crystals = balance("100000090", InventoryItem::CRYSTAL_TEMP_ID, "50");
        setBag({helm, crystals});
        store().homeData()->gold = "777";
        showScreen();
        choose(helm);
        tapButton("upgradeLevelButton");
        tapUpgradePanel("upgradeButton");
        confirmTop(BlacksmithScreen::CONFIRM_UPGRADE);
        c.reply();
        EXPECT_EQ(notices(), std::vector<std::string>{notice("connectionTimeout")}) << c.what;
        EXPECT_EQ(loadingWindows(), 0u) << c.what;
        EXPECT_EQ(trim(store().homeData()->gold), "777") << c.what;
        EXPECT_EQ(trim(crystals->quantity), "50") << c.what;
        EXPECT_EQ(bag().size(), 2u) << c.what;
        EXPECT_EQ(requests->count("profile"), 0) << c.what;
        EXPECT_EQ(static_cast<int>(logLines.size()), c.logLines) << c.what;
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// A level upgrade replaces the item by one with a new id, so the screen has to reload the bag and
// find the item again. The test plays that in steps: upgrade reply, profile, items one by one, and
// the offer for the new item.
TEST_F(BlacksmithScreenTest, AnUpgradeSuccessKeepsItsNoticeClosesTheLoadingWindowOnTheProfileAndFollowsTheNewItem) {
    auto helm = item("100000002", "B");
    auto crystals = balance("100000090", InventoryItem::CRYSTAL_TEMP_ID, "5000");
    setBag({helm, crystals});
    showScreen();
    choose(helm);
    tapButton("upgradeLevelButton");
    tapUpgradePanel("upgradeButton");
    confirmTop(BlacksmithScreen::CONFIRM_UPGRADE);
    answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, {{"respond", "0"},
                                                       {"currentGold", "85000"},
                                                       {"currentCrystal", "3800"},
                                                       {"currentDragonBall", "6"},
                                                       {"oldItemId", "100000002"},
                                                       {"newItemId", "100000050"}}));
    EXPECT_EQ(trim(store().homeData()->gold), "85000");
    EXPECT_FALSE(screen->upgradePanelShown());
    EXPECT_EQ(requests->calls.back(), "profile");
    EXPECT_EQ(notices(), std::vector<std::string>{notice("upgradeSuccess")});
    // This window now waits for the profile, and it is counted apart from the success notice,
    // which has to stay.
    EXPECT_EQ(loadingWindows(), 1u);
    EXPECT_FALSE(screen->buttonsEnabled());
    EXPECT_EQ(screen->followedItemId(), "100000050");

    // The profile reply closes the loading window only; the notice stays.
    auto profile = std::make_shared<ProfileAndInventoryData>();
    profile->setRespond("0");
    profile->numOfSlots = "100";
    FieldList rows(2);
    profile->numItems = rows;
    store().setProfileAndInventoryData(profile);
    EXPECT_EQ(loadingWindows(), 0u);
    EXPECT_EQ(notices(), std::vector<std::string>{notice("upgradeSuccess")});

    // The reloaded bag fills item by item; the choice follows the upgraded item once it is there.
    auto upgraded = item("100000050", "B");
    upgraded->level = "8";
    store().inventoryItems()->push_back(balance("100000090", InventoryItem::CRYSTAL_TEMP_ID, "3800"));
    store().setCountLoadInventoryComplete(1);
    // The new item is not in the bag yet, so the old choice is kept.
    EXPECT_EQ(screen->currentSelectedItem(), helm);
    store().inventoryItems()->push_back(upgraded);
    // The item is put in before the count is raised, since the count is the signal on which the
    // screen searches the bag.
    store().setCountLoadInventoryComplete(2);
    EXPECT_EQ(screen->currentSelectedItem(), upgraded);
    EXPECT_EQ(requests->calls.back(), "offer:100000050");
    answer(offerReply("100000050"));
    EXPECT_TRUE(screen->buttonsEnabled());
    EXPECT_EQ(textAt("itemContainerScreen.itemLevel"), "Level 8");
    // The success notice is still up: the follow-up reply closed only the loading window.
    EXPECT_EQ(notices(), std::vector<std::string>{notice("upgradeSuccess")});
    EXPECT_EQ(loadingWindows(), 0u);
}

TEST_F(BlacksmithScreenTest, RepliesToRequestsOfNoOneOrOfALeftScreenReachNothing) {
    auto helm = item("100000002", "B");
    setBag({helm});
    showScreen();
    choose(helm);
    // A result nobody here asked for.
    store().setUpgradeItemRespondData(store().upgradeItemRespondData());
    EXPECT_TRUE(notices().empty());

    tapButton("upgradeLevelButton");
    tapUpgradePanel("upgradeButton");
    confirmTop(BlacksmithScreen::CONFIRM_UPGRADE);
    // The weak pointer shows that the screen is really freed: once the stage and the fixture let
    // go, a listener or window that still owned it would keep it alive.
    std::weak_ptr<BlacksmithScreen> weak = screen;
    screen->removeFromParent();
    screen.reset();
    EXPECT_TRUE(weak.expired());
    WindowLayer::getInstance()->closeAllWindow();
    // The command is still there to take the late reply, but the screen that would have shown a
    // notice and asked for the profile is gone.
    answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, {{"respond", "0"}, {"currentGold", "1"}}));
    store().setCountLoadInventoryComplete(1);
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(requests->count("profile"), 0);
}

TEST_F(BlacksmithScreenTest, APictureArrivingLateShowsInItsFrameOrReachesNothingOnceTheScreenIsGone) {
    const auto bytes = qor::BitmapData(32, 32, true, 0xFF2FA85Au).encodePng();
    const std::string png(bytes.begin(), bytes.end());
    for (const bool leave : {false, true}) {
        auto helm = item("100000002", "B");
        auto loader = std::make_shared<ImageLoader>();
        // The loader is on the item before the choice but has no bytes yet, so the frame must wait
        // for it.
        helm->setLoader(loader);
        setBag({helm});
        showScreen();
        choose(helm);
        auto frame = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(partAt("itemContainerScreen.bigItemContainer"));
        ASSERT_TRUE(frame);
        EXPECT_FALSE(BlacksmithItemFrame::picture(frame)) << "nothing before the picture arrives";
        if (leave) {
            screen->removeFromParent();
            screen.reset();
            // The frame is held by this test too, and keeping it would leave a part of the screen
            // alive.
            frame.reset();
        }
        loader->loadBytes(png);
        loop.advance(100);
        // Checked in both passes: with the screen gone, the picture still finished loading, so a
        // listener left behind would have been called.
        ASSERT_TRUE(loader->loaded());
        if (!leave) {
            ASSERT_TRUE(BlacksmithItemFrame::picture(frame)) << "the picture is copied in when it arrives";
            EXPECT_NE(BlacksmithItemFrame::picture(frame), loader->bitmap());
            screen->removeFromParent();
        }
    }
}
