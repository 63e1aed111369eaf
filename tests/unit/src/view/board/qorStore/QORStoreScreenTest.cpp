#include <memory>
#include <string>
#include <vector>

#include "model/home/HomeData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "unit/src/view/board/qorStore/StoreScreenFixture.h"
#include "view/board/qorStore/ChangeNameWindow.h"
#include "view/board/qorStore/GameItemRenderer.h"
#include "view/board/qorStore/PurchaseItemRenderer.h"
#include "view/board/qorStore/StoreTexts.h"
#include "view/TextFocusInput.h"
#include "view/window/ConfirmWindow.h"
#include "unit/src/view/WindowArtFixture.h"
#include "platform/display/KeyboardEvent.h"

namespace {

// A null art, a wrong path or a child that is not a text field gives a marker such as "(no
// titleTxt)", so a failed comparison names the path instead of crashing on a null pointer.
std::string textOf(const std::shared_ptr<qor::DisplayObjectContainer>& art, const std::string& path) {
    auto field = art ? std::dynamic_pointer_cast<qor::TextField>(art->findByPath(path)) : nullptr;
    return field ? field->text() : "(no " + path + ")";
}

}  // namespace

class QORStoreScreenTest : public StoreScreenFixture {
  protected:
    std::vector<std::shared_ptr<qor::DisplayObject>> rows() const { return screen->list()->rowArray(); }
    // Keeps the rows of one type in display order and drops the headings, so an index counts
    // within its own kind: of the seven rows in the full list,
    // `rowsOf<PurchaseItemRenderer>().at(0)` is the first in-app row, not the first row.
    template <typename T>
    std::vector<std::shared_ptr<T>> rowsOf() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& r : rows())
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(t);
        return out;
    }
    // Opens the store with its list drawn and settled; the requests so far are forgotten.
    void openSettled() {
        // The order matters. The list has to arrive before the 500 ms wait, because the loading
        // window closes that long after it. The records are cleared last, since opening itself
        // sends the list request and starts billing, and later checks such as `sent.size() == 1`
        // would count those too.
        openStore();
        deliverList();
        loop.advance(500);
        sent.clear();
        billing->clearCalls();
        raised.clear();
    }
    // The in-app purchase of the first in-app package up to the granted nonce.
    void buyFirstInApp() {
        // The click posts the nonce request, so the newest post is the one to answer. Taking the
        // last index keeps this usable in a loop where earlier posts are still in the record.
        rowsOf<PurchaseItemRenderer>().at(0)->onBuyRelease();
        answerPosted(posted.size() - 1, kGrant);
    }
};

TEST_F(QORStoreScreenTest, OpeningAsksForTheListStartsBillingAndWaitsUnderTheLoadingWindow) {
    openStore();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].address.find("/store/sg/packages.php"), std::string::npos);
    // Billing starts on opening, without waiting for the list, which is why a billing event can
    // arrive before any row exists.
    EXPECT_EQ(billingCalls(), (std::vector<std::string>{"startBilling"}));
    EXPECT_TRUE(loadingOpen());
    EXPECT_FALSE(screen->screenDataLoaded());
}

TEST_F(QORStoreScreenTest, TheListShowsHeadingsSpecialRowsThenInAppRowsAndTheBalances) {
    openStore();
    // The crystal balance comes with a space and leading zeros and the DragonBall balance is
    // empty; they must show as "12" and "0" further down.
    deliverList(" 0012", "");
    const auto all = rows();
    // Seven rows are two headings, two special items and three in-app packages, so the headings
    // stand at 0 and 3.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<qor::DisplayObjectContainer>(all[0]), "titleTxt"), "Game Items");
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<qor::DisplayObjectContainer>(all[3]), "titleTxt"),
              "In-App-Purchase Items");

    const auto specials = rowsOf<GameItemRenderer>();
    ASSERT_EQ(specials.size(), 2u);
    EXPECT_EQ(specials[0]->buttonText(), "Trade for 1,500 Gold , 5 DragonBall");
    EXPECT_EQ(specials[1]->buttonText(), "Trade for 20 Crystal");
    EXPECT_EQ(textOf(specials[0]->art(), "itemNameTxt"), "Gold Chest");
    for (size_t i = 0; i < specials.size(); ++i) {
        auto bg = std::dynamic_pointer_cast<qor::MovieClip>(specials[i]->art()->findByPath("bg"));
        ASSERT_TRUE(bg);
        // The backgrounds alternate, starting with frame 1 on the first special row: index 0 gives
        // frame 1, index 1 gives frame 2.
        EXPECT_EQ(bg->currentFrame(), i % 2 == 0 ? 1 : 2) << i;
    }

    // In packageID order; each on the picture of its label.
    std::vector<std::string> labels, buttons;
    for (const auto& row : rowsOf<PurchaseItemRenderer>()) {
        auto picture = std::dynamic_pointer_cast<qor::MovieClip>(row->art()->findByPath("fixStoreImageContainer"));
        labels.push_back(picture ? picture->currentLabel() : "(none)");
        buttons.push_back(row->buttonText());
    }
    // The order is that of text, not of amounts: CRYSTAL120 stands before CRYSTAL50 because '1'
    // sorts before '5'. Other tests rely on it when they take index 2 for the 50 crystal package.
    EXPECT_EQ(labels, (std::vector<std::string>{"BALL10", "CRYSTAL120", "CRYSTAL50"}));
    EXPECT_EQ(buttons, (std::vector<std::string>{"Buy for USD $1,234.56", "Buy for USD $2.5", "Buy for USD $4.99"}));

    EXPECT_EQ(textOf(screen->content, "currentCrystalTxt"), "12");
    EXPECT_EQ(textOf(screen->content, "currentDragonBallTxt"), "0");
    EXPECT_TRUE(loadingOpen());
    // Steps of 499 and 1 ms pin the closing to exactly 500 ms after the list arrived.
    loop.advance(499);
    EXPECT_TRUE(loadingOpen());
    loop.advance(1);
    EXPECT_FALSE(loadingOpen());
    EXPECT_TRUE(screen->screenDataLoaded());
}

TEST_F(QORStoreScreenTest, ASpecialPurchaseIsConfirmedSentAndItsNoticeOutlivesTheFollowingList) {
    openSettled();
    rowsOf<GameItemRenderer>().at(0)->onBuyRelease();
    auto windows = WindowLayer::getInstance()->windows();
    ASSERT_EQ(windows.size(), 1u);
    auto confirm = std::dynamic_pointer_cast<ConfirmWindow>(windows[0]);
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->notice()->text(), "Are you sure you want to buy Gold Chest for 1,500 Gold , 5 DragonBall?");
    // Opening the confirm window must not send anything; only `onConfirm` does.
    EXPECT_TRUE(sent.empty());
    confirm->onConfirm();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].address, "http://127.0.0.1:47800/QORStore/QORStore");
    // The package ID closes the frame in a field 30 characters wide, so the tail is compared with
    // the ID brought to that width.
    EXPECT_EQ(sent[0].frame.substr(sent[0].frame.size() - 30), fit("SPECIAL001", 30));

    // This one reply does two things: it shows the purchase notice and asks for the list again.
    // When that list arrives, its delayed closing of the loading window must leave the notice
    // open, which is why the clock moves 500 ms before the notices are counted once more.
    answer(replyFor(QORStoreCommand::SPECIAL_ENTRY, {{"commandId", "732"}, {"respond", "0"}}));
    EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::purchaseNotice("respond0")}));
    ASSERT_EQ(sent.size(), 2u);  // the list again
    deliverList("40", "9");
    loop.advance(500);
    EXPECT_EQ(notices().size(), 1u) << "the refreshed list must not close the purchase notice";
    EXPECT_EQ(textOf(screen->content, "currentCrystalTxt"), "40");
}

TEST_F(QORStoreScreenTest, PurchaseRepliesPickTheirNoticeByKindAndCode) {
    struct Case {
        const char* replyId;
        const char* code;
        const char* notice;
        bool renamed;
    };
    // The notice key comes from the reply ID and the code together. 734 with 0 or 1 gives a
    // changeName key; 734 with 4, and the other IDs, fall back to "respond" plus the code, so 999
    // with 2 gives respond2. Only 734 with 0 changes the character's name.
    const std::vector<Case> cases = {
        {"732", "0", "respond0", false},   {"732", "3", "respond3", false},
        {"734", "0", "changeName0", true}, {"734", "1", "changeName1", false},
        {"734", "4", "respond4", false},   {"999", "2", "respond2", false},
    };
    openSettled();
    for (const Case& c : cases) {
        // The old name is put back for each case because 734 with 0 replaces it; without this the
        // next case, 734 with 1, would find "Brannoc" and could not show that the name was left
        // alone.
        store().homeData()->pCharName = std::string("Oldname");
        store().qorStoreData()->newName = "Brannoc";
        raised.clear();
        sent.clear();
        WindowLayer::getInstance()->closeAllWindow();
        // The command is called directly, so the reply handling is tested without going through
        // the name window.
        MainCommand::getInstance().qorStoreCommand->buySpecialItem("SPECIAL004", "Brannoc", true);
        answer(replyFor(QORStoreCommand::SPECIAL_ENTRY, {{"commandId", c.replyId}, {"respond", c.code}}));
        EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::purchaseNotice(c.notice)})) << c.replyId << c.code;
        EXPECT_EQ(store().homeData()->pCharName.value_or(""), c.renamed ? "Brannoc" : "Oldname") << c.notice;
        EXPECT_EQ(count("updateProfileAndInventoryData") > 0, c.renamed) << c.notice;
        // Two requests are the purchase and the list after it. The list is asked for on refusals
        // and on the unlisted reply ID as well.
        EXPECT_EQ(sent.size(), 2u) << "the list is asked for again after " << c.notice;
    }
}

TEST_F(QORStoreScreenTest, TheChangeNameWindowRefusesPromptAndBlanksAndSendsANameAsTyped) {
    openSettled();
    // This special item needs a name, so its button opens the name window where the Gold Chest row
    // opens a confirm window.
    rowsOf<GameItemRenderer>().at(1)->onBuyRelease();  // SPECIAL004
    auto windows = WindowLayer::getInstance()->windows();
    ASSERT_EQ(windows.size(), 1u);
    auto window = std::dynamic_pointer_cast<ChangeNameWindow>(windows[0]);
    ASSERT_TRUE(window);
    auto field = window->input()->inputTxt();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), ChangeNameWindow::PROMPT);

    window->onOk();  // the prompt is not a name
    EXPECT_TRUE(sent.empty());
    // An untouched prompt is ignored quietly: the window stays and no notice appears. Blanks, in
    // contrast, are answered with a notice.
    EXPECT_EQ(WindowLayer::getInstance()->windows().size(), 1u);

    stage->setFocus(field.get());
    field->setText("   ");
    window->onOk();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::WHITE_SPACE_NAME}));

    field->setText(" Brannoc");
    window->onOk();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].frame.substr(0, 3), "733");
    // The last 60 characters are two fields of 30, the package ID and the name. The leading space
    // of " Brannoc" must survive, so blanks are looked for when refusing a name but not stripped
    // when sending it.
    EXPECT_EQ(sent[0].frame.substr(sent[0].frame.size() - 60), fit("SPECIAL004", 30) + fit(" Brannoc", 30));
    EXPECT_EQ(store().qorStoreData()->newName, " Brannoc");
    EXPECT_TRUE(window->isClosed());
    EXPECT_TRUE(loadingOpen());
}

TEST_F(QORStoreScreenTest, AnInAppPurchaseIsVerifiedConfirmedAndRefreshesProfileAndBalances) {
    openSettled();
    // Index 2 is the 50 crystal package because the rows are sorted as text.
    rowsOf<PurchaseItemRenderer>().at(2)->onBuyRelease();  // IAP_CRYSTAL50
    EXPECT_TRUE(loadingOpen());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].address, "http://127.0.0.1:47800/PlayStore/GetNonce");
    answerPosted(0, kGrant);
    EXPECT_FALSE(loadingOpen());
    EXPECT_TRUE(store().isRecentPurchaseItem);
    // The nonce has to reach billing before the purchase is requested. The last argument joins
    // realm and player: "SG1" and "0000000005" give "SG10000000005".
    EXPECT_EQ(billingCalls(), (std::vector<std::string>{"addNonce N1",
                                                        "requestPurchase com.kelbrin.studios.iap_crystal50_sg "
                                                        "SG10000000005"}));
    // RESULT_OK ends the pending purchase flag but posts nothing; the receipt check starts only
    // with the PURCHASE_INFO event that follows.
    billing->report(qor::BillingService::RESULT_OK);
    EXPECT_FALSE(store().isRecentPurchaseItem);
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"n1", "n2"}));
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1].address, "http://127.0.0.1:47800/PlayStore/VerifyReceipt");
    const auto& form = posted[1].body.form;
    ASSERT_EQ(form.size(), 4u);
    EXPECT_EQ(form[3], (std::pair<std::string, std::string>{"signature", "sig-a"}));
    EXPECT_TRUE(screen->isOrderSubmitToServer());

    billing->clearCalls();
    answerPosted(1, R"({"status":0,"message":"<b>ok</b>"})");
    // One verified receipt confirms each of its orders separately, in the order they were listed.
    EXPECT_EQ(billingCalls(), (std::vector<std::string>{"confirmNotifications n1", "confirmNotifications n2"}));
    // The server's reply is shown first, as raw text with its tags left in, and the closing
    // message comes second.
    EXPECT_EQ(notices(), (std::vector<std::string>{R"({"status":0,"message":"<b>ok</b>"})", StoreTexts::TRANSACTION_DONE}));
    EXPECT_GT(count("updateProfileAndInventoryData"), 0);
    ASSERT_EQ(sent.size(), 1u);  // the balances come with the list
    EXPECT_FALSE(screen->isOrderSubmitToServer());
    deliverList();
    loop.advance(500);
    // Both notices must still be there after the refreshed list has arrived and its 500 ms have
    // passed.
    EXPECT_EQ(notices().size(), 2u);
}

TEST_F(QORStoreScreenTest, WithoutBillingAnInAppBuySaysBillingUnavailable) {
    // The device is set before the store opens because that is when billing is started or left
    // out. Without billing, the buy click ends in a notice before a nonce is asked for.
    setDevice("0");
    openSettled();
    EXPECT_FALSE(screen->billingStarted());
    rowsOf<PurchaseItemRenderer>().at(0)->onBuyRelease();
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(billingCalls().empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::BILLING_UNAVAILABLE}));
}

TEST_F(QORStoreScreenTest, BillingEventsClearThePurchaseFlagCloseWindowsAndShowTheirNotices) {
    struct Case {
        const char* code;
        const char* notice;  // null: windows closed, nothing shown
    };
    const std::vector<Case> cases = {
        {qor::BillingService::RESULT_BILLING_UNAVAILABLE, StoreTexts::BILLING_UNAVAILABLE},
        {qor::BillingService::RESULT_ITEM_UNAVAILABLE, StoreTexts::ITEM_UNAVAILABLE},
        {qor::BillingService::RESULT_SERVICE_UNAVAILABLE, StoreTexts::SERVICE_UNAVAILABLE},
        {qor::BillingService::BILLING_EXTENSION_ERROR, StoreTexts::EXTENSION_ERROR},
        {qor::BillingService::RESULT_USER_CANCELED, nullptr},
        {qor::BillingService::RESULT_DEVELOPER_ERROR, nullptr},
        {qor::BillingService::RESULT_ERROR, nullptr},
        {qor::BillingService::PURCHASE_NOT_SUPPORTED, nullptr},
    };
    openSettled();
    for (const Case& c : cases) {
        buyFirstInApp();
        ASSERT_TRUE(store().isRecentPurchaseItem) << c.code;
        // The nonce reply has already closed the loading window, so one is opened again here;
        // otherwise the check that the event closes it would pass without proving anything.
        WindowLayer::getInstance()->openLoadingWindow();
        billing->report(c.code, "level");
        EXPECT_FALSE(store().isRecentPurchaseItem) << c.code;
        EXPECT_FALSE(loadingOpen()) << c.code;
        // A null notice stands for an empty list. The choice is made before a string is built,
        // since a std::string must not be made from a null pointer.
        EXPECT_EQ(notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.code;
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(QORStoreScreenTest, RefusedOrLostNoncesHandNothingToBilling) {
    struct Case {
        const char* what;
        std::vector<std::string> replies;  // "" stands for a lost request
    };
    // An answered request is final, whether it is refused, names another player (the ID ends in 6
    // instead of 5) or is not JSON. Only lost requests are repeated, up to three in all.
    const std::vector<Case> cases = {
        {"status 1", {R"({"status":1,"nonce":"N1","realmID":"SG1","playerID":"0000000005"})"}},
        {"another player", {R"({"status":0,"nonce":"N1","realmID":"SG1","playerID":"0000000006"})"}},
        {"not JSON", {"<html>502</html>"}},
        {"lost three times", {"", "", ""}},
    };
    openSettled();
    for (const Case& c : cases) {
        posted.clear();
        WindowLayer::getInstance()->closeAllWindow();
        rowsOf<PurchaseItemRenderer>().at(0)->onBuyRelease();
        for (size_t i = 0; i < c.replies.size(); ++i) {
            // Reply i needs exactly i + 1 posts, which proves that each lost request led to one
            // more. The count after the loop shows that the third loss, even with the delay run
            // out, brings no fourth.
            ASSERT_EQ(posted.size(), i + 1) << c.what;
            if (c.replies[i].empty()) {
                losePosted(i);
                loop.advance(QORStoreScreen::RETRY_DELAY_MS);
            } else {
                answerPosted(i, c.replies[i]);
            }
        }
        EXPECT_EQ(posted.size(), c.replies.size()) << c.what;
        EXPECT_TRUE(billingCalls().empty()) << c.what;
        EXPECT_FALSE(store().isRecentPurchaseItem) << c.what;
        EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::CANNOT_CONNECT})) << c.what;
    }
}

TEST_F(QORStoreScreenTest, ALostNonceIsAskedForAgainAndTheRetryGoesOn) {
    openSettled();
    rowsOf<PurchaseItemRenderer>().at(0)->onBuyRelease();
    losePosted(0);
    // The repeat is not sent at once; it waits for RETRY_DELAY_MS.
    EXPECT_EQ(posted.size(), 1u);
    loop.advance(QORStoreScreen::RETRY_DELAY_MS);
    ASSERT_EQ(posted.size(), 2u);
    answerPosted(1, kGrant);
    // The two calls are the nonce and the purchase request, the same as when nothing was lost.
    EXPECT_EQ(billingCalls().size(), 2u);
    EXPECT_TRUE(notices().empty());
}

TEST_F(QORStoreScreenTest, VerificationFailuresConfirmNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> replies;  // "" stands for a lost request
        std::vector<std::string> notices;
    };
    const std::string longText = R"({"status":5,"message":")" + std::string(400, 'x') + "\"}";
    // A readable refusal is shown as the raw reply, limited to its first 300 characters. The limit
    // counts the whole JSON text, not just the message inside it. Unreadable or lost replies give
    // the general connection notice.
    const std::vector<Case> cases = {
        {"refused", {R"({"status":1})"}, {R"({"status":1})"}},
        {"refused with a long reply, cut to 300", {longText}, {longText.substr(0, 300)}},
        {"not JSON", {"<html>oops</html>"}, {StoreTexts::CANNOT_CONNECT}},
        {"lost three times", {"", "", ""}, {StoreTexts::CANNOT_CONNECT}},
    };
    openSettled();
    int tag = 0;
    for (const Case& c : cases) {
        posted.clear();
        billing->clearCalls();
        WindowLayer::getInstance()->closeAllWindow();
        // A new tag makes each case a different purchase, so the handling of repeated reports
        // cannot affect a later case.
        billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"n1"}, std::to_string(++tag)));
        for (size_t i = 0; i < c.replies.size(); ++i) {
            ASSERT_EQ(posted.size(), i + 1) << c.what;
            if (c.replies[i].empty()) {
                losePosted(i);
                loop.advance(QORStoreScreen::RETRY_DELAY_MS);
            } else {
                answerPosted(i, c.replies[i]);
            }
        }
        EXPECT_EQ(posted.size(), c.replies.size()) << c.what;
        EXPECT_TRUE(billingCalls().empty()) << c.what;
        EXPECT_EQ(notices(), c.notices) << c.what;
        EXPECT_FALSE(screen->isOrderSubmitToServer()) << c.what;
    }
}

TEST_F(QORStoreScreenTest, EachPurchaseIsVerifiedInTurnAndConfirmsOnlyItsOwnOrders) {
    openSettled();
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"a1"}, "a"));
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"b1", "b2"}, "b"));
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"a1"}, "a"));  // reported again
    // Three reports come in but only one receipt is posted; the next one goes out when the first
    // is answered.
    ASSERT_EQ(posted.size(), 1u) << "one receipt at a time";
    EXPECT_EQ(screen->receiptsWaiting(), 2u);
    answerPosted(0, R"({"status":0})");
    EXPECT_EQ(billingCalls(), (std::vector<std::string>{"confirmNotifications a1"}));
    ASSERT_EQ(posted.size(), 2u);
    // The second post carries the signature of purchase b. Its reply may confirm b1 and b2 only,
    // just as the first confirmed a1 alone.
    EXPECT_EQ(posted[1].body.form[3].second, "sig-b");
    billing->clearCalls();
    answerPosted(1, R"({"status":0})");
    EXPECT_EQ(billingCalls(), (std::vector<std::string>{"confirmNotifications b1", "confirmNotifications b2"}));
    EXPECT_EQ(posted.size(), 2u) << "the repeated report is not verified twice";
}

TEST_F(QORStoreScreenTest, PurchaseInformationWithoutOrdersOrUnreadableSendsNothing) {
    openSettled();
    // Information without orders is dropped silently, while a signed part that cannot be parsed is
    // logged and shown to the player. Neither is posted.
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({}));
    EXPECT_TRUE(posted.empty());
    EXPECT_TRUE(notices().empty());
    billing->report(qor::BillingService::PURCHASE_INFO, "{\"signed\":\"not json\",\"signature\":\"s\"}");
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(notices(), (std::vector<std::string>{StoreTexts::CANNOT_CONNECT}));
    EXPECT_GE(logCount("PurchaseServerCommand"), 1);
}

TEST_F(QORStoreScreenTest, TheBackButtonClearsThePurchaseFlagAndAsksForTheMarket) {
    openSettled();
    buyFirstInApp();
    // The flag must be set before the click on back, or the check that it is cleared would prove
    // nothing.
    ASSERT_TRUE(store().isRecentPurchaseItem);
    int backs = 0;
    auto sub = screen->addEventListener(QORStoreScreen::BACK_TO_MARKET_SCREEN, [&](qor::Event&) { ++backs; });
    screen->onBackClick();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(store().isRecentPurchaseItem);
}

TEST_F(QORStoreScreenTest, LeavingMidRequestStopsBillingDropsTheRecordAndHearsNothingMore) {
    struct Case {
        const char* what;
        int step;  // 0: nonce asked, 1: purchase handed to billing, 2: receipt under verification
    };
    for (const Case& c : std::vector<Case>{{"nonce", 0}, {"billing", 1}, {"verification", 2}}) {
        posted.clear();
        openSettled();
        // Kept for comparison: leaving the screen must not leave this same record in the store.
        const auto record = store().qorStoreData();
        rowsOf<PurchaseItemRenderer>().at(0)->onBuyRelease();
        // The steps build on each other: step 2 passes through the granted nonce and then reports
        // the purchase, so it has two posts where steps 0 and 1 have one.
        if (c.step >= 1) answerPosted(0, kGrant);
        if (c.step >= 2) billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"n1"}));
        billing->clearCalls();
        stage->removeChild(screen);
        EXPECT_EQ(billingCalls(), (std::vector<std::string>{"stopBilling"})) << c.what;
        EXPECT_FALSE(store().isRecentPurchaseItem) << c.what;
        EXPECT_NE(store().qorStoreData(), record) << c.what;
        EXPECT_EQ(screen->purchaseServer(), nullptr) << c.what;
        // Windows still open from the visit are closed first, so the later check on notices sees
        // only what the late events bring.
        WindowLayer::getInstance()->closeAllWindow();
        // What still arrives reaches nobody.
        answerPosted(posted.size() - 1, c.step == 0 ? kGrant : R"({"status":0})");
        billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"n9"}));
        deliverList();
        // Five seconds give pending timers the chance to fire. The record must still hold just the
        // one stopBilling call, with no nonce, purchase or confirmation after it.
        loop.advance(5000);
        EXPECT_EQ(billingCalls(), (std::vector<std::string>{"stopBilling"})) << c.what;
        EXPECT_TRUE(notices().empty()) << c.what;
        // Letting go of the screen lets the next case open a fresh one.
        screen.reset();
    }
}

TEST_F(QORStoreScreenTest, APurchaseReportedWhenBillingStartsIsVerifiedBeforeAnyNonce) {
    openStore();
    billing->report(qor::BillingService::PURCHASE_SUPPORTED);
    // A purchase left from earlier is reported before the list has arrived and without a click. It
    // goes straight to the receipt check, so the first post is VerifyReceipt and no GetNonce comes
    // before it.
    billing->report(qor::BillingService::PURCHASE_INFO, purchaseInfo({"old1"}));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].address, "http://127.0.0.1:47800/PlayStore/VerifyReceipt");
    answerPosted(0, R"({"status":0})");
    EXPECT_EQ(billing->calls().back(), "confirmNotifications old1");
    // The first list of the visit arrives after: the success notice stays.
    deliverList();
    loop.advance(500);
    // Two notices are the raw reply and the closing message, both kept through the first list.
    EXPECT_EQ(notices().size(), 2u);
}

TEST_F(QORStoreScreenTest, TheDevicesNameDialogRefusesBlanksAndSendsANameAsTyped) {
    auto dialogs = std::make_shared<FakeDialogProvider>();
    // With this provider in place the name is asked for in a native dialog instead of the
    // ChangeNameWindow. The provider is shared state, so the previous one is kept and put back at
    // the end.
    auto previous = qor::NativeDialogs::setProvider(dialogs);
    openSettled();
    // The padding after the name must not show: the dialog's prompt is expected as "Elowen".
    store().homeData()->pCharName = std::string("Elowen    ");
    struct Case {
        int answer;  // 1 submits, 0 cancels
        std::string name;
        bool sent;
    };
    // Cancelling sends nothing even with a usable name. An empty name and one of spaces and a tab
    // are both refused.
    const std::vector<Case> cases = {{1, "", false}, {1, " \t ", false}, {0, "Brannoc", false}, {1, " Brannoc", true}};
    for (const Case& c : cases) {
        dialogs->shown.clear();
        sent.clear();
        rowsOf<GameItemRenderer>().at(1)->onBuyRelease();  // SPECIAL004
        ASSERT_EQ(dialogs->shown.size(), 1u) << c.name;
        const auto& asked = dialogs->shown[0].textInput;
        EXPECT_EQ(asked.title, "New name");
        ASSERT_EQ(asked.fields.size(), 1u);
        EXPECT_EQ(asked.fields[0].name, "inputName");
        EXPECT_EQ(asked.fields[0].prompt, "Elowen");
        EXPECT_FALSE(asked.fields[0].password);
        dialogs->answerText(0, c.answer, {c.name});
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << "'" << c.name << "'";
        // Only a submitted blank name counts as refused; a cancelled dialog must close without an
        // alert.
        const bool refused = c.answer == 1 && !c.sent;
        bool alerted = false;
        // The alert joins the same list as the name dialog, so all the dialogs shown are searched.
        for (const auto& s : dialogs->shown) alerted = alerted || s.alert.message == StoreTexts::WHITE_SPACE_NAME;
        EXPECT_EQ(alerted, refused) << "'" << c.name << "'";
        if (c.sent) {
            EXPECT_EQ(sent[0].frame.substr(sent[0].frame.size() - 60), fit("SPECIAL004", 30) + fit(" Brannoc", 30));
            EXPECT_EQ(store().qorStoreData()->newName, " Brannoc");
        }
        WindowLayer::getInstance()->closeAllWindow();
    }
    qor::NativeDialogs::setProvider(previous);
}

TEST_F(QORStoreScreenTest, EnterInTheChangeNameWindowSendsLikeOk) {
    openSettled();
    rowsOf<GameItemRenderer>().at(1)->onBuyRelease();
    auto window = std::dynamic_pointer_cast<ChangeNameWindow>(WindowLayer::getInstance()->windows().at(0));
    ASSERT_TRUE(window);
    auto field = window->input()->inputTxt();
    // The key press is given to the stage, not to the field, so the field needs the focus first.
    stage->setFocus(field.get());
    field->setText("Brannoc");
    stage->keyDown(qor::Keyboard::ENTER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(window->isClosed());
}
