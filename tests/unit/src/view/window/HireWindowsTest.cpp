// The two hiring windows with the shipped art: the search window's fields and the searches it
// answers (its own only, also when it has gone), and the profile's hire offer: its texts, its
// confirmation, and the one reply it answers after it has closed.
#include <gtest/gtest.h>

#include "platform/dialog/NativeDialogs.h"
#include "unit/src/view/WindowArtFixture.h"
#include "unit/src/view/screen/HireFixture.h"
#include "view/ArtLibrary.h"
#include "view/MyButton.h"
#include "view/window/ConfirmWindow.h"

namespace {

using namespace hire;

// Exercises two windows that send a request and later have to decide whether a reply is theirs.
// The tests press parts of the art, read the recorded calls, then feed in replies by hand, so a
// reply can come late, twice or without a request. Pending searches and hires are kept in static
// state of the window classes, which is why they can be queried without a window and why a closed
// window leaves something behind. Outcomes are read from the events heard, the notices shown and,
// for a hire, the gold in the store.
class SearchHireAllyWindowTest : public HireFixture {
protected:
    void SetUp() override {
        HireFixture::SetUp();
        window = std::make_shared<SearchHireAllyWindow>(requests);
        WindowLayer::getInstance()->openWindow(window);
        subs += window->addEventListener(SearchHireAllyWindow::SEARCH_BY_DRAGON_BALL,
                                         [this](qor::Event&) { heard.push_back("cost"); });
        // The listener reads the player at the moment of the event, so the window must have stored
        // the reply before it raises SEARCH_BY_NAME.
        subs += window->addEventListener(SearchHireAllyWindow::SEARCH_BY_NAME, [this](qor::Event&) {
            heard.push_back("name:" + window->playerObject.textOr("realmPlayerID"));
        });
    }
    void TearDown() override {
        // The listeners use the fixture's window and list, so they are dropped before the window
        // is.
        subs.clear();
        window.reset();
        HireFixture::TearDown();
    }
    void press(const char* part) {
        auto button = ArtLibrary::part<qor::DisplayObject>(window->content, part, SearchHireAllyWindow::ART_CLASS);
        // A failed assertion here leaves only this helper; the calling test carries on with its
        // next line.
        ASSERT_TRUE(button) << part;
        tap(*button);
    }

    std::shared_ptr<SearchHireAllyWindow> window;
    std::vector<std::string> heard;
    qor::SubscriptionBag subs;
};

TEST_F(SearchHireAllyWindowTest, TheFieldsStartEmptyAndTakeWhatTheyMay) {
    ASSERT_TRUE(window->dragonBallNumber && window->allyName);
    EXPECT_EQ(window->dragonBallNumber->text(), "");
    EXPECT_EQ(window->allyName->text(), "");
    // The limit counts accepted digits only: cutting the input to four characters first would
    // leave "12", not "1234".
    typeInto(window->dragonBallNumber, "1a2-b3 45");
    EXPECT_EQ(window->dragonBallNumber->text(), "1234") << "digits only, four at most";
    typeInto(window->allyName, "Ysolde the Bold of the Northern Marches");
    EXPECT_EQ(window->allyName->text(), "Ysolde the Bold of the Norther") << "thirty characters at most";
}

TEST_F(SearchHireAllyWindowTest, TheCostButtonLeavesTheFieldToTheOpenerAndCloseSendsNothing) {
    typeInto(window->dragonBallNumber, "5");
    press("searchByDragonBallButton");
    EXPECT_EQ(heard, std::vector<std::string>{"cost"});
    // This button only raises its event. No request is sent, and the typed number stays in the
    // field for the listener to read.
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_FALSE(window->isClosed()) << "the opener closes it";
    press("closeButton");
    EXPECT_TRUE(window->isClosed());
    EXPECT_TRUE(requests->calls.empty());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SearchHireAllyWindowTest, TheNameTravelsAsTypedAndEachAnswerIsTheWindows) {
    struct Case {
        const char* typed;
        const char* code;
        std::vector<std::string> heard;
        std::vector<std::string> notices;
    };
    // Code "0" raises the event with the player; "9" has its own text, another code is put into
    // the general failure text, and an empty code reads as a timeout. The blanks around " Ysolde "
    // must reach the request unchanged.
    const Case cases[] = {
        {" Ysolde ", "0", {"name:SG10000000002"}, {}},
        {"", "9", {}, {"No player by that name was found."}},
        {"Nobody", "3", {}, {"search player fail 3"}},
        {"Nobody", "", {}, {"The connection timed out. Please check your network and try again."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed [") + c.typed + "] code " + c.code);
        // Closes the previous row's window together with its notice, which would otherwise be
        // counted again in this row.
        WindowLayer::getInstance()->closeAllWindow();
        heard.clear();
        requests->calls.clear();
        window = std::make_shared<SearchHireAllyWindow>(requests);
        WindowLayer::getInstance()->openWindow(window);
        // The old subscriptions belong to the window just replaced.
        subs.clear();
        subs += window->addEventListener(SearchHireAllyWindow::SEARCH_BY_NAME, [this](qor::Event&) {
            heard.push_back("name:" + window->playerObject.textOr("realmPlayerID"));
        });
        // With nothing typed the search is still sent, as "search:[]".
        if (*c.typed) typeInto(window->allyName, c.typed);
        press("searchByNameButton");
        EXPECT_EQ(requests->calls, std::vector<std::string>{std::string("search:[") + c.typed + "]"});
        EXPECT_EQ(SearchHireAllyWindow::claimedSearches(), 1);
        EXPECT_FALSE(loadingShown()) << "a name search opens no loading window";
        // The blank after the ID is part of the test: the event must report the ID without it.
        searchReply(c.code, "SG10000000002 ");
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(notices(), c.notices);
        EXPECT_FALSE(window->isClosed()) << "the window stays until its opener closes it";
        // The next row expects exactly one claim after its own search, so it has to start from
        // none.
        SearchHireAllyWindow::clearClaims();
    }
}

TEST_F(SearchHireAllyWindowTest, ASearchItDidNotSendIsNotItsToAnswer) {
    // Both a success and a failure are tried, since the first would show up as an event and the
    // second as a notice.
    searchReply("0");
    searchReply("9");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(notices().empty());

    // Its own search, answered once: a second reply is someone else's.
    press("searchByNameButton");
    searchReply("0", "SG10000000007");
    searchReply("0", "SG10000000008");
    EXPECT_EQ(heard, std::vector<std::string>{"name:SG10000000007"});
}

TEST_F(SearchHireAllyWindowTest, AWindowClosedBeforeItsReplyKeepsTheClaimAndAnswersNothing) {
    press("searchByNameButton");
    press("closeButton");
    ASSERT_TRUE(window->isClosed());
    // A failure code is used because an answering window would show a notice for it.
    searchReply("9");
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(heard.empty());
    // The home screen's answer takes that claim, so the late reply is answered by no one.
    EXPECT_EQ(SearchHireAllyWindow::claimedSearches(), 1);
    // One search leaves one claim, and taking it uses it up, so the second call finds none.
    EXPECT_TRUE(SearchHireAllyWindow::takeClaim());
    EXPECT_FALSE(SearchHireAllyWindow::takeClaim());
}

// Tests the hire offer, whose confirmed request outlives its window: the reply is handled through
// static state after the instance is destroyed.
class HireWindowTest : public HireFixture {
protected:
    void TearDown() override {
        window.reset();
        HireFixture::TearDown();
    }
    // The values are zero-padded strings, so the defaults also test the number reading: "0012" is
    // shown as 12 and "000012500" as 12,500.
    FieldMap profile(const std::string& hireValue = "0012", const std::string& gold = "000012500") {
        FieldMap player;
        player.set("opponentID", std::string("SG10000000002"));
        player.set("opponentName", std::string("Ysolde"));
        player.set("realmGuildID", std::string("SG100000"));
        player.set("hirerName", std::string("Ysolde"));
        player.set("hireValue", hireValue);
        player.set("goldHireValue", gold);
        return player;
    }
    void openWindow(const FieldMap& player) {
        window = std::make_shared<HireWindow>(player, requests);
        WindowLayer::getInstance()->openWindow(window);
    }
    void press(const char* part) {
        auto button = ArtLibrary::part<qor::DisplayObject>(window->content, part, HireWindow::ART_CLASS);
        ASSERT_TRUE(button) << part;
        tap(*button);
    }
    std::string shown(const char* part) {
        auto field = window->textPart(part);
        // A missing part gives a readable mismatch instead of a null access.
        return field ? field->text() : "<missing>";
    }
    // Answers the open question through its own buttons; the window must already have one, so
    // press "hireBtn" first.
    void confirm(bool yes) {
        ASSERT_TRUE(window->confirmWindow());
        auto button = yes ? window->confirmWindow()->confirmButton() : window->confirmWindow()->closeButton();
        ASSERT_TRUE(button);
        tap(*button);
    }

    std::shared_ptr<HireWindow> window;
};

TEST_F(HireWindowTest, ShowsTheNameAndTheHireValues) {
    struct Case {
        const char* hireValue;
        const char* gold;
        const char* balls;
        const char* goldShown;
    };
    // Gold is grouped by thousands from 1,000 upwards, while Dragon Balls are not, as 2000 shows.
    // Text that is not wholly a number counts as 0: "12a" does not become 12.
    const Case cases[] = {
        {"0012", "000012500", "12 Dragon Ball", "12,500 Gold"},
        {"1", "999", "1 Dragon Ball", "999 Gold"},
        {"2000", "1234567", "2000 Dragon Ball", "1,234,567 Gold"},
        {"", "", "0 Dragon Ball", "0 Gold"},
        {"x1", "12a", "0 Dragon Ball", "0 Gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hireValue) + " / " + c.gold);
        openWindow(profile(c.hireValue, c.gold));
        EXPECT_EQ(shown("nameTxt"), "Ysolde");
        EXPECT_EQ(shown("hireValueDragonBallTxt"), c.balls);
        EXPECT_EQ(shown("hireValueGoldlTxt"), c.goldShown);
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HireWindowTest, CancellingEitherStepSendsNothing) {
    openWindow(profile());
    press("hireBtn");
    ASSERT_EQ(open<ConfirmWindow>().size(), 1u);
    EXPECT_EQ(window->confirmWindow()->notice()->text(), "Confirm Ally Hire?");
    confirm(false);
    EXPECT_FALSE(window->isClosed()) << "cancelling the question leaves the offer up";
    EXPECT_FALSE(HireWindow::awaitingReply());
    press("cancelBtn");
    EXPECT_TRUE(window->isClosed());
    EXPECT_TRUE(requests->calls.empty());
    // A success reply is sent on purpose: it would bring up a notice if the cancelled question had
    // left a hire pending.
    hireReply("0");
    EXPECT_TRUE(notices().empty()) << "a hire it never sent is not its to answer";
}

TEST_F(HireWindowTest, AConfirmedHireIsAnsweredOnceAfterTheWindowHasGone) {
    struct Case {
        const char* code;
        const char* notice;
        const char* gold;
    };
    // The reply carries 7400 gold in each row, but only code "0" may write it to the store; the
    // failure and the empty code leave 12500 as it was.
    const Case cases[] = {
        {"0", "Hire Ally Successfully", "7400"},
        {"2", "Hire Ally Failed", "12500"},
        {"", "Hire Ally Failed", "12500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("code [") + c.code + "]");
        // Put back for each row, because a successful hire before it has changed the gold to 7400.
        store().homeData()->gold = std::string("12500");
        requests->calls.clear();
        openWindow(profile());
        press("hireBtn");
        confirm(true);
        EXPECT_EQ(requests->calls, std::vector<std::string>{"hire:SG10000000002"});
        EXPECT_TRUE(window->isClosed());
        EXPECT_TRUE(loadingShown());
        // A weak pointer does not keep the window alive, so once the fixture lets go it tells
        // whether a callback or the layer still owns it.
        std::weak_ptr<HireWindow> gone = window;
        window.reset();
        EXPECT_TRUE(gone.expired()) << "nothing holds the window while the hire is under way";
        hireReply(c.code, "7400");
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(store().homeData()->gold.value_or(""), c.gold);
        // A second success with a different amount: were it answered, there would be two notices
        // and the gold would be 1.
        hireReply("0", "1");
        EXPECT_EQ(notices().size(), 1u) << "only the reply to its own hire";
        EXPECT_EQ(store().homeData()->gold.value_or(""), c.gold);
        WindowLayer::getInstance()->closeAllWindow();
    }
}

TEST_F(HireWindowTest, ARecordEmptiedByALeavingScreenIsNoReply) {
    openWindow(profile());
    press("hireBtn");
    confirm(true);
    // The hire screen beneath leaves (a logout, say) and empties the shared record.
    store().setHireAllyData(nullptr);
    EXPECT_TRUE(HireWindow::awaitingReply());
    EXPECT_TRUE(notices().empty());
    EXPECT_TRUE(loadingShown());
    hireReply("0");
    EXPECT_EQ(notices(), std::vector<std::string>{"Hire Ally Successfully"});
    EXPECT_FALSE(HireWindow::awaitingReply());
}

TEST_F(HireWindowTest, ItsNoticesAreTitledHireAlly) {
    auto shared = std::make_shared<FakeDialogProvider>();
    auto& provider = *shared;
    // With a provider set, the question and the notice go to it rather than to windows in the
    // layer, so they arrive as entries 0 and 1 of its list.
    qor::NativeDialogs::setProvider(shared);
    openWindow(profile());
    press("hireBtn");
    ASSERT_EQ(provider.shown.size(), 1u) << "the question is the device's own";
    // This answer has to send the hire, otherwise the reply below would find nothing pending and
    // show no notice.
    provider.answerAlert(0, 0);
    ASSERT_EQ(requests->calls.size(), 1u);
    hireReply("1");
    ASSERT_EQ(provider.shown.size(), 2u);
    EXPECT_EQ(provider.shown[1].alert.title, "HIRE ALLY");
    EXPECT_EQ(provider.shown[1].alert.message, "Hire Ally Failed");
    // The provider is global, and other tests here look for the question as a ConfirmWindow, so it
    // is taken out again.
    qor::NativeDialogs::setProvider(nullptr);
}

}  // namespace
