/*
 * Covers sockets and gems on the blacksmith screen: adding a socket by chance, buying one, setting
 * or replacing a gem, and the window that asks for the socket. A typical case puts an item with
 * two socket codes in the bag, opens a panel, confirms, and answers the request with a reply whose
 * codes should end up on that item. In the codes 00 or empty is no socket, YY an open one, and a
 * two-digit number the gem in it. Items are held by pointer, so a test sees what the screen
 * changes on them.
 */
#include "model/trade/UpgradeItemData.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/screen/BlacksmithFixture.h"
#include "view/gemRow/GemRow.h"
#include "view/window/SelectGemSlotWindow.h"

class BlacksmithSocketsTest : public BlacksmithFixture {
protected:
    // Shows the screen over the bag and chooses the item with its offer.
    void chooseOn(std::vector<std::shared_ptr<InventoryItem>> items, const std::shared_ptr<InventoryItem>& chosen,
                  std::map<std::string, std::string> offer = {}) {
        setBag(std::move(items));
        showScreen();
        choose(chosen, std::move(offer));
    }
    std::vector<std::shared_ptr<GemRow>> gemRows() const {
        std::vector<std::shared_ptr<GemRow>> rows;
        for (const auto& r : screen->gemList()->rowArray()) rows.push_back(std::dynamic_pointer_cast<GemRow>(r));
        return rows;
    }
    // Picks the gem of the row and the socket, and confirms.
    void setGem(const std::shared_ptr<GemRow>& row, int socket) {
        // Goes the player's way: insert button, socket window, confirmation. It ends with the
        // request sent and unanswered, so the caller chooses the reply.
        click(row->art()->findByPath("insertButton"));
        auto windows = open<SelectGemSlotWindow>();
        ASSERT_EQ(windows.size(), 1u);
        click(windows[0]->content->findByPath(socket == 1 ? "gem1Button" : "gem2Button"));
        EXPECT_TRUE(open<SelectGemSlotWindow>().empty());
        confirmTop(notice("confirmAddGem") + (socket == 1 ? " 1?" : " 2?"));
    }
};

// An open socket and one with a gem both read Socketed; 00 and an empty code both read Requires
// Socketing. The type G case has one socket, so the second display is hidden and its text empty.
TEST_F(BlacksmithSocketsTest, TheSocketPanelDrawsEachSocketOfTheItem) {
    struct Case {
        const char* type;
        const char* gem1;
        const char* gem2;
        const char* description1;
        const char* description2;
        bool secondShown;
    };
    const std::vector<Case> cases = {
        {"G", "YY", "00", "Socketed", "", false},
        {"B", "YY", "YY", "Socketed", "Socketed", true},
        {"B", "00", "00", "Requires Socketing", "Requires Socketing", true},
        {"B", "04", "", "Socketed", "Requires Socketing", true},
    };
    for (const Case& c : cases) {
        auto chosen = item("100000002", c.type, c.gem1, c.gem2);
        chooseOn({chosen}, chosen);
        tapButton("addSocketButton");
        const std::string what = std::string(c.type) + " " + c.gem1 + "/" + c.gem2;
        ASSERT_TRUE(screen->upgradePanelShown()) << what;
        EXPECT_EQ(textAt("upgradeScreen.screenName"), "ADD SOCKET") << what;
        EXPECT_EQ(textAt("upgradeScreen.description1"), c.description1) << what;
        EXPECT_EQ(textAt("upgradeScreen.description2"), c.description2) << what;
        EXPECT_EQ(shownAt("upgradeScreen.socketDisplay2"), c.secondShown) << what;
        EXPECT_EQ(shownAt("upgradeScreen.socket2"), c.secondShown) << what;
        // A missing first socket turns the text red and hides the socket mark, so both follow from
        // the code 00.
        const bool red1 = std::string(c.gem1) == "00";
        EXPECT_EQ(colourAt("upgradeScreen.description1"), red1 ? 0xFF0000u : 0xFFFFFFu) << what;
        EXPECT_EQ(shownAt("upgradeScreen.socket1.socket1"), !red1) << what;
        // 04 shows the gem part and within it the picture g04; YY is an open socket and shows
        // neither.
        const bool gem = std::string(c.gem1) == "04";
        EXPECT_EQ(shownAt("upgradeScreen.socket1.gem"), gem) << what;
        EXPECT_EQ(shownAt("upgradeScreen.socket1.gem.g04"), gem) << what;
        EXPECT_EQ(textAt("upgradeScreen.goldRequire"), "5,000 gold") << what;
        EXPECT_EQ(textAt("upgradeScreen.chanceDes"), "Moderately Low") << what;
        EXPECT_TRUE(shownAt("upgradeScreen.sendAddSocketButton")) << what;
        EXPECT_TRUE(shownAt("upgradeScreen.sendPurchaseSocketButton")) << what;
        EXPECT_FALSE(shownAt("upgradeScreen.upgradeButton")) << what;
        screen->removeFromParent();
    }
}

// A socket chance of 000 keeps the socket panel shut, while adding a gem depends on the item
// having a socket. The two buttons answer with different notices.
TEST_F(BlacksmithSocketsTest, ItemsThatTakeNoSocketOrHaveNoneAnswerWithTheirNotice) {
    auto helm = item("100000002", "B", "00", "00");
    chooseOn({helm}, helm, {{"socketChance", "000"}});
    tapButton("addSocketButton");
    EXPECT_FALSE(screen->upgradePanelShown());
    EXPECT_EQ(notices(), std::vector<std::string>{notice("notSocketable")});
    WindowLayer::getInstance()->closeAllWindow();
    tapButton("addGemButton");
    EXPECT_FALSE(screen->upgradePanelShown());
    EXPECT_EQ(notices(), std::vector<std::string>{notice("socketRequired")});
    WindowLayer::getInstance()->closeAllWindow();
    // The code is changed on the item without choosing it again, so the button has to read the
    // item at the moment of the tap.
    helm->gem1SlotId = "YY";
    tapButton("addGemButton");
    EXPECT_TRUE(screen->upgradePanelShown());
    EXPECT_EQ(textAt("upgradeScreen.screenName"), "ADD GEM");
}

// A socket upgrade keeps the item's id, so the new codes are written to the item object already in
// the bag. The cached offer no longer counts after that, and a fresh one is asked for.
TEST_F(BlacksmithSocketsTest, ASocketAddedByChanceTakesTheSocketsTheReplyGives) {
    struct Case {
        const char* type;
        const char* replyGem1;
        const char* replyGem2;
        const char* gem1;
        const char* gem2;
    };
    const std::vector<Case> cases = {
        {"B", "YY", "00", "YY", "00"},
        {"B", "YY", "YY", "YY", "YY"},
        {"B", "05", "YY", "05", "YY"},
        {"B", "YY", "", "YY", "00"},    // an empty socket field is no socket
        {"F", "YY", "YY", "YY", "00"},  // a necklace has one socket whatever the reply says
    };
    for (const Case& c : cases) {
        auto chosen = item("100000002", c.type, "00", "00");
        chooseOn({chosen}, chosen);
        tapButton("addSocketButton");
        tapUpgradePanel("sendAddSocketButton");
        confirmTop(BlacksmithScreen::CONFIRM_ADD_SOCKET);
        // Adding a socket goes through the upgrade request with kind S; buying one has a request
        // of its own.
        EXPECT_EQ(requests->calls.back(), "upgrade:100000002S") << c.type << c.replyGem1;
        answer(replyFor(BlacksmithCommand::UPGRADE_ENTRY, {{"respond", "0"},
                                                           {"newItemId", "100000002"},
                                                           {"gem1SlotId", c.replyGem1},
                                                           {"gem2SlotId", c.replyGem2}}));
        const std::string what = std::string(c.type) + " " + c.replyGem1 + "/" + c.replyGem2;
        EXPECT_EQ(trim(chosen->gem1SlotId), c.gem1) << what;
        EXPECT_EQ(trim(chosen->gem2SlotId), c.gem2) << what;
        EXPECT_FALSE(screen->upgradePanelShown()) << what;
        // The fresh offer is asked for under the loading window; the notice stays over it.
        EXPECT_EQ(requests->calls.back(), "offer:100000002") << what;
        EXPECT_EQ(loadingWindows(), 1u) << what;
        // The chance differs from the 30 sent at first, so the check on the store below can tell
        // the fresh offer from the old one. Later passes may start from this 10, which still opens
        // the panel.
        answer(offerReply("100000002", {{"socketChance", "10"}}));
        EXPECT_EQ(loadingWindows(), 0u) << what;
        EXPECT_EQ(notices(), std::vector<std::string>{notice("addSocketSuccess")}) << what;
        EXPECT_TRUE(screen->buttonsEnabled()) << what;
        EXPECT_EQ(store().upgradeItemData()->at("100000002")->socketChance, "10") << what;
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// The request goes out after the second yes, not the first. Code 0 with a readable count opens the
// socket; the other cases leave the codes, the count and the panel as they were.
TEST_F(BlacksmithSocketsTest, BuyingASocketAsksTwiceAndAnswersEveryCode) {
    struct Case {
        const char* code;
        const char* quantity;
        const char* notice;  // "" for the connection notice
        bool opened;
    };
    const std::vector<Case> cases = {
        {"0", "0017", BlacksmithScreen::PURCHASE_SUCCESS, true},
        {"1", "", BlacksmithScreen::PURCHASE_MAX, false},
        {"2", "", BlacksmithScreen::PURCHASE_NO_DRAGON_BALLS, false},
        {"7", "", BlacksmithScreen::PURCHASE_FAILED, false},
        {"0", "lots", "", false},  // a success without a readable count changes nothing
    };
    for (const Case& c : cases) {
        auto chosen = item("100000002", "B", "YY", "00");
        auto dragonBalls = balance("100000091", InventoryItem::DRAGON_BALL_TEMP_ID, "200");
        chooseOn({chosen, dragonBalls}, chosen);
        requests->calls.clear();
        tapButton("addSocketButton");
        tapUpgradePanel("sendPurchaseSocketButton");
        confirmTop(BlacksmithScreen::CONFIRM_PURCHASE_SOCKET);
        EXPECT_EQ(requests->count("purchase:"), 0);
        confirmTop(BlacksmithScreen::CONFIRM_PURCHASE_AGAIN);
        ASSERT_EQ(requests->calls.back(), "purchase:100000002");
        // The field names end in ID here and in Id in the upgrade reply, so they cannot be copied
        // from one to the other.
        answer(replyFor(BlacksmithCommand::PURCHASE_SOCKET_ENTRY, {{"respond", c.code},
                                                                   {"newItemID", "100000002"},
                                                                   {"gem1SlotID", "YY"},
                                                                   {"gem2SlotID", "YY"},
                                                                   {"dragonBallItemQuantity", c.quantity}}));
        const std::string what = std::string(c.code) + "/" + c.quantity;
        // *c.notice is the first character; for an empty text it is the closing zero, which picks
        // the connection notice.
        const std::string expected = *c.notice ? std::string(c.notice) : notice("connectionTimeout");
        EXPECT_EQ(notices(), std::vector<std::string>{expected}) << what;
        // The reply gives the number left, so 0017 replaces 200 by 17; it is not subtracted.
        EXPECT_EQ(trim(dragonBalls->quantity), c.opened ? "17" : "200") << what;
        EXPECT_EQ(trim(chosen->gem2SlotId), c.opened ? "YY" : "00") << what;
        EXPECT_EQ(screen->upgradePanelShown(), !c.opened) << what;
        // After a purchase the window stays for the fresh offer, which this test leaves
        // unanswered.
        EXPECT_EQ(loadingWindows(), c.opened ? 1u : 0u) << what;
        EXPECT_EQ(requests->count("offer:"), c.opened ? 1 : 0) << what;
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// The ruby entry holds three gems and still gives one row; the helm and the type 2 item give none.
// The rows point at the bag's own items, which lets a chosen row name its gem.
TEST_F(BlacksmithSocketsTest, TheGemListHoldsOneRowPerGemEntryInBagOrder) {
    auto helm = item("100000002", "B", "YY", "00");
    auto ruby = item("100000011", "1", "00", "00", "3");
    auto sapphire = item("100000012", "1");
    sapphire->itemName = "Sapphire Shard";
    chooseOn({ruby, helm, item("100000013", "2"), sapphire}, helm);
    tapButton("addGemButton");
    auto rows = gemRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->gemItem, ruby);
    EXPECT_EQ(rows[1]->gemItem, sapphire);
    auto name = std::dynamic_pointer_cast<qor::TextField>(rows[1]->art()->findByPath("gemName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Sapphire Shard");
    EXPECT_TRUE(screen->gemList()->visible());
    EXPECT_FALSE(shownAt("upgradeScreen.belowInfo"));
    EXPECT_FALSE(shownAt("upgradeScreen.sendAddSocketButton"));
    EXPECT_EQ(textAt("upgradeScreen.goldRequire"), "");
    tapUpgradePanel("backButton");
    EXPECT_FALSE(screen->gemList()->visible());

    // A bag without gems gives an empty list.
    bag().erase(bag().begin());
    // The gems stand first and last in this bag, so erasing the first and popping the last leaves
    // the helm and the type 2 item.
    bag().pop_back();
    // The list is built anew when the panel opens, so the gems taken out do not come back.
    tapButton("addGemButton");
    EXPECT_TRUE(gemRows().empty());
}

// The code of the picked socket decides the request: YY adds, a gem code replaces. The other
// socket has no say, as the cases with 02 and YY show, where socket 1 replaces and socket 2 adds.
TEST_F(BlacksmithSocketsTest, AGemGoesIntoAnOpenSocketOrInPlaceOfTheGemThere) {
    struct Case {
        const char* gem1;
        const char* gem2;
        int socket;
        const char* call;
        const char* payload;  // item, then the request's own order
    };
    // The two requests order their fields differently: add sends item, gem, socket, while replace
    // sends item, socket, gem. Adjacent literals join into one text, so the spaces between them
    // are not part of the payload.
    const std::vector<Case> cases = {
        {"YY", "00", 1, "add:100000002,100000011,01", "100000002" "100000011" "01"},
        {"YY", "03", 2, "replace:100000002,100000011,02", "100000002" "02" "100000011"},
        {"02", "YY", 1, "replace:100000002,100000011,01", "100000002" "01" "100000011"},
        {"02", "YY", 2, "add:100000002,100000011,02", "100000002" "100000011" "02"},
    };
    for (const Case& c : cases) {
        auto helm = item("100000002", "B", c.gem1, c.gem2);
        auto ruby = item("100000011", "1", "00", "00", "3");
        chooseOn({helm, ruby}, helm);
        tapButton("addGemButton");
        // An offer request may be in sent already; clearing leaves the gem request as the single
        // entry.
        sent.clear();
        setGem(gemRows().at(0), c.socket);
        ASSERT_EQ(requests->calls.back(), c.call);
        ASSERT_EQ(sent.size(), 1u);
        const bool replace = std::string(c.call).rfind("replace", 0) == 0;
        EXPECT_EQ(sent[0].frame, head(replace ? "715" : "714", "0021") + c.payload) << c.call;
        EXPECT_EQ(loadingWindows(), 1u);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// One gem is used up by a success: a stack of 3 becomes 2, and a stack of 1 leaves the bag. The
// empty second code of the reply is stored as 00.
TEST_F(BlacksmithSocketsTest, AGemSuccessTakesOneGemOffItsStackAndTakesTheReplysSockets) {
    for (const char* quantity : {"3", "1"}) {
        auto helm = item("100000002", "B", "YY", "00");
        auto ruby = item("100000011", "1", "00", "00", quantity);
        auto potion = item("100000013", "2");
        chooseOn({potion, helm, ruby}, helm);
        tapButton("addGemButton");
        setGem(gemRows().at(0), 1);
        answer(replyFor(BlacksmithCommand::ADD_GEM_ENTRY,
                        {{"respond", "0"}, {"newItemId", "100000002"}, {"gem1SlotId", "01"}, {"gem2SlotId", ""}}));
        // A gem success is silent, and the loading window closes with the reply instead of waiting
        // for a new offer.
        EXPECT_TRUE(notices().empty());
        EXPECT_EQ(loadingWindows(), 0u);
        EXPECT_EQ(trim(helm->gem1SlotId), "01");
        EXPECT_EQ(trim(helm->gem2SlotId), "00");
        EXPECT_FALSE(screen->upgradePanelShown());
        if (std::string(quantity) == "3") {
            ASSERT_EQ(bag().size(), 3u);
            EXPECT_EQ(trim(ruby->quantity), "2");
        } else {
            // The last gem goes, and only that entry.
            ASSERT_EQ(bag().size(), 2u);
            EXPECT_EQ(bag()[0], potion);
            EXPECT_EQ(bag()[1], helm);
        }
        // The item panel shows the gem at once.
        EXPECT_TRUE(shownAt("itemContainerScreen.gemContainerBackground1.gem.g01"));
        tapButton("addGemButton");
        EXPECT_EQ(gemRows().size(), std::string(quantity) == "3" ? 1u : 0u);
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// The notice names the request that failed, add for an open socket and replace for one with a gem,
// followed by the code. Without a reply there is no code, and the connection notice takes its
// place.
TEST_F(BlacksmithSocketsTest, AFailedGemRequestNamesItsCodeAndKeepsTheGemPanel) {
    struct Case {
        const char* gem1;
        const char* code;
        const char* notice;  // "" for the connection notice
    };
    const std::vector<Case> cases = {
        {"YY", "3", "Add gem fail 3"},
        {"05", "3", "Replace gem fail 3"},
        {"YY", "", ""},
    };
    for (const Case& c : cases) {
        auto helm = item("100000002", "B", c.gem1, "00");
        auto ruby = item("100000011", "1", "00", "00", "2");
        chooseOn({helm, ruby}, helm);
        tapButton("addGemButton");
        setGem(gemRows().at(0), 1);
        // The reply must be cut by the layout of the request that was sent, and the first socket's
        // code decided that.
        const char* entry = std::string(c.gem1) == "YY" ? BlacksmithCommand::ADD_GEM_ENTRY : BlacksmithCommand::REPLACE_GEM_ENTRY;
        // The refusal carries 09 for the first socket; a screen that took the codes over without
        // asking for code 0 would fail the check on gem1SlotId.
        if (*c.code) answer(replyFor(entry, {{"respond", c.code}, {"gem1SlotId", "09"}}));
        else answerIOError();
        const std::string expected = *c.notice ? std::string(c.notice) : notice("connectionTimeout");
        EXPECT_EQ(notices(), std::vector<std::string>{expected}) << c.gem1 << c.code;
        EXPECT_EQ(trim(helm->gem1SlotId), c.gem1);
        EXPECT_EQ(trim(ruby->quantity), "2");
        EXPECT_TRUE(screen->upgradePanelShown());
        EXPECT_EQ(loadingWindows(), 0u);
        WindowLayer::getInstance()->closeAllWindow();
        screen->removeFromParent();
        requests->calls.clear();
    }
}

// The window is tested without the screen: a socket button raises its event and closes the window,
// and whoever listens decides what follows.
TEST_F(BlacksmithSocketsTest, TheSocketWindowShowsTheGemsCriticalBonusAndClosesOnEveryButton) {
    auto ruby = item("100000011", "1");
    ruby->itemName = "Ruby Shard";
    auto window = std::make_shared<SelectGemSlotWindow>(ruby);
    WindowLayer::getInstance()->openWindow(window);
    auto text = [&](const char* part) {
        auto t = std::dynamic_pointer_cast<qor::TextField>(window->content->findByPath(part));
        return t ? t->text() : std::string("?");
    };
    EXPECT_EQ(text("gemName"), "Ruby Shard");
    EXPECT_EQ(text("addCritical"), "Adds 1% to Critical");
    // An id the window cannot resolve leaves the number out. ../GE101 ends in a known id and is
    // still not resolved, so the id has to match as a whole.
    EXPECT_EQ(SelectGemSlotWindow::criticalText("ZZ999"), "Adds % to Critical");
    EXPECT_EQ(SelectGemSlotWindow::criticalText("../GE101"), "Adds % to Critical");
    int first = 0, second = 0;
    auto a = window->addEventListener(SelectGemSlotWindow::ADD_GEM_1, [&](qor::Event&) { ++first; });
    auto b = window->addEventListener(SelectGemSlotWindow::ADD_GEM_2, [&](qor::Event&) { ++second; });
    click(window->content->findByPath("closeButton"));
    EXPECT_TRUE(window->isClosed());
    EXPECT_EQ(first + second, 0);
    for (const char* button : {"gem1Button", "gem2Button"}) {
        auto w = std::make_shared<SelectGemSlotWindow>(ruby);
        WindowLayer::getInstance()->openWindow(w);
        auto s1 = w->addEventListener(SelectGemSlotWindow::ADD_GEM_1, [&](qor::Event&) { ++first; });
        auto s2 = w->addEventListener(SelectGemSlotWindow::ADD_GEM_2, [&](qor::Event&) { ++second; });
        click(w->content->findByPath(button));
        EXPECT_TRUE(w->isClosed()) << button;
    }
    // The counters run across the three windows, so the end values show that each socket button
    // raised its own event once and not the other's.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(BlacksmithSocketsTest, AScreenLeftWhileAGemRequestIsOutHearsNothingMore) {
    auto helm = item("100000002", "B", "YY", "00");
    auto ruby = item("100000011", "1", "00", "00", "2");
    chooseOn({helm, ruby}, helm);
    tapButton("addGemButton");
    // Holding the row keeps its insert button clickable after the screen has left.
    auto row = gemRows().at(0);
    setGem(row, 1);
    screen->removeFromParent();
    WindowLayer::getInstance()->closeAllWindow();
    // The screen is the one to change socket and stack, so with it off the stage both stay as they
    // were although the reply reports success.
    answer(replyFor(BlacksmithCommand::ADD_GEM_ENTRY, {{"respond", "0"}, {"gem1SlotId", "01"}}));
    EXPECT_EQ(trim(helm->gem1SlotId), "YY");
    EXPECT_EQ(trim(ruby->quantity), "2");
    // A row still held elsewhere raises into a store that no screen hears any more.
    click(row->art()->findByPath("insertButton"));
    EXPECT_TRUE(open<SelectGemSlotWindow>().empty());
    EXPECT_TRUE(notices().empty());
}
