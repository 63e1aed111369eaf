// The guild creation and search windows with the shipped art: the creation's reply codes and their
// notices, what a success writes and in which order, one answer per request sent (also after the
// window closed) and none for another's request, and the search window's two buttons.
#include <gtest/gtest.h>

#include "platform/display/TextField.h"
#include "unit/src/view/board/guildBoard/GuildListFixture.h"
#include "view/board/guildBoard/CreateNewGuildWindow.h"
#include "view/board/guildBoard/SearchGuildWindow.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/screen/HomeBattleLink.h"

namespace {

using namespace guildlist;

// The tests drive the window by its own field and button, then answer the request by hand. That
// leaves them free to choose the moment and the order of the replies, and whether the window still
// exists when they arrive.
class CreateNewGuildWindowTest : public GuildListFixture {
  protected:
    std::shared_ptr<CreateNewGuildWindow> openWindow() {
        auto window = std::make_shared<CreateNewGuildWindow>();
        // Opened with NO_EFFECT, so the tests tap its buttons straight away without advancing the
        // loop.
        WindowLayer::getInstance()->openWindow(window, nullptr, BaseWindow::NO_EFFECT, true);
        return window;
    }
    // Sets the name directly and taps the creation button. Calling it twice on one window sends
    // two requests, which the test on repeated taps builds on.
    void create(const std::shared_ptr<CreateNewGuildWindow>& window, const std::string& name) {
        ASSERT_TRUE(window->inputContent());
        window->inputContent()->setText(name);
        auto button = window->artPart("createNewBtn");
        ASSERT_TRUE(button);
        tap(*button);
    }
};

TEST_F(CreateNewGuildWindowTest, EachCodeShowsItsNoticeAndOnlyZeroChangesTheGuild) {
    struct Case {
        const char* code;
        const char* notice;
        bool joins;
    };
    // Codes 9 and A stand for any code without a text of its own: the notice is then "Failed. "
    // followed by the code itself, whether digit or letter.
    const Case cases[] = {
        {"0", "You have successful created a guild", true},
        {"1", "Failed. Same Guild Name Exist.", false},
        {"2", "Failed. Player insufficient money", false},
        {"3", "Failed. Player insufficent Level", false},
        {"4", "Failed. Player insufficent dragonball.", false},
        {"5", "Failed. Player currently in Guild", false},
        {"9", "Failed. 9", false},
        {"A", "Failed. A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Puts the player back in no guild, since the case with code 0 leaves them in one and the
        // later cases expect empty fields.
        setGuild("", "");
        sent.clear();
        auto window = openWindow();
        create(window, "Iron Vow");
        answerLatest("createNewGuildData", createReply(c.code, "SG100204"));
        EXPECT_TRUE(window->isClosed()) << "every reply closes the windows";
        EXPECT_EQ(notices(), std::vector<std::string>{c.notice});
        EXPECT_EQ(*store().homeData()->realmGuildId, c.joins ? "SG100204" : "");
        EXPECT_EQ(*store().homeData()->guildName, c.joins ? "Iron Vow" : "");
        WindowLayer::getInstance()->closeAllWindow();
        // A minute of loop time passes between cases, so that anything timed by one has run out
        // before the next.
        loop.advance(60000);
    }
}

TEST_F(CreateNewGuildWindowTest, ALostReplyShowsTheConnectionNoticeAndALogLine) {
    auto window = openWindow();
    create(window, "Iron Vow");
    // Emptied after the request has gone out, so that the one line counted is the line of the lost
    // reply.
    logLines.clear();
    loseLatest("createNewGuildData");
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_NE(notices()[0].find("connection"), std::string::npos) << notices()[0];
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(*store().homeData()->guildName, "");
}

// The order is observed from inside the change event: the listener notes what the store, the
// window and the notices look like at that instant.
TEST_F(CreateNewGuildWindowTest, SuccessRaisesTheGuildChangeBeforeTheWindowsCloseAndTheNoticeOpens) {
    auto window = openWindow();
    create(window, "Iron Vow ");
    std::string seen;
    auto sub = store().subscribe(MainData::PLAYER_GUILD_CHANGE, [&](qor::Event&) {
        seen = *store().homeData()->realmGuildId + "|" + *store().homeData()->guildName + "|" +
               (window->isClosed() ? "closed" : "open") + "|" + std::to_string(notices().size());
    });
    answerLatest("createNewGuildData", createReply("0", "SG100204"));
    // Read in order: the guild id and name are already stored, the window is still open and no
    // notice is showing. The blank after "Vow" was typed and is kept, while the padding to thirty
    // added for sending is not.
    EXPECT_EQ(seen, "SG100204|Iron Vow |open|0") << "the name as typed, without the blanks added to send it";
}

TEST_F(CreateNewGuildWindowTest, EveryTapSendsAndEachReplyIsAnsweredOnceEvenAfterTheWindowClosed) {
    auto window = openWindow();
    create(window, "Iron Vow");
    create(window, "Ash Pact Two");
    // Both frames are kept so that each can be answered by itself, in whatever order. The names
    // are padded to thirty: 8 + 22 and 12 + 18.
    const auto frames = framesOf("createNewGuildData");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(payloadOf(frames[0]), "Iron Vow" + std::string(22, ' '));
    EXPECT_EQ(payloadOf(frames[1]), "Ash Pact Two" + std::string(18, ' '));
    EXPECT_FALSE(loadingShown()) << "the creation opens no loading window";
    EXPECT_FALSE(window->isClosed()) << "and the window stays open";
    EXPECT_EQ(*window->nameSent(), "Ash Pact Two");
    tap(*window->artPart("closeBtn"));
    EXPECT_TRUE(window->isClosed());
    // With the test's own reference gone too, the count of awaited replies, asked of the class and
    // not of a window, must still be 2.
    window.reset();
    EXPECT_EQ(CreateNewGuildWindow::awaitingReplies(), 2u);
    // The second reply first: it names its own request's guild.
    answerFrame(frames[1], createReply("1"));
    EXPECT_EQ(notices(), std::vector<std::string>{"Failed. Same Guild Name Exist."});
    answerFrame(frames[0], createReply("0", "SG100204"));
    EXPECT_EQ(notices(), std::vector<std::string>{"You have successful created a guild"});
    // The older request succeeds last, and the guild gets that request's name. Using the latest
    // name sent would have stored "Ash Pact Two".
    EXPECT_EQ(*store().homeData()->guildName, "Iron Vow");
    // A reply repeated, or one to a creation no window sent, is no window's to answer.
    WindowLayer::getInstance()->closeAllWindow();
    // Code 5 would bring a notice if it were answered, so the empty notices below show that a
    // request already settled is ignored.
    answerFrame(frames[0], createReply("5"));
    // Sent through the command directly, with no window behind it. Its reply is a success with
    // another id, yet the stored guild must stay SG100204.
    MainCommand::getInstance().guildCommand->createNewGuild(WelcomeBoard::nameField("Elsewhere"));
    answerLatest("createNewGuildData", createReply("0", "SG100999"));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(*store().homeData()->realmGuildId, "SG100204");
    EXPECT_EQ(CreateNewGuildWindow::awaitingReplies(), 0u);
}

// In contrast to the creation, a search shows the loading window at once, while the search window
// itself stays open beneath it.
TEST_F(CreateNewGuildWindowTest, TheSearchWindowSearchesPaddedAndStaysOpenItsBackButtonCloses) {
    auto window = std::make_shared<SearchGuildWindow>();
    WindowLayer::getInstance()->openWindow(window, nullptr, BaseWindow::NO_EFFECT, true);
    ASSERT_TRUE(window->searchInput());
    EXPECT_EQ(window->searchInput()->maxChars(), 30) << "typing stops at a name's width";
    window->searchInput()->setText("Ash Pact");
    tap(*window->artPart("searchButton"));
    ASSERT_EQ(count("searchGuildRespondData"), 1u);
    EXPECT_EQ(payloadOf(framesOf("searchGuildRespondData")[0]), "Ash Pact" + std::string(22, ' '));
    EXPECT_TRUE(loadingShown());
    EXPECT_FALSE(window->isClosed());
    tap(*window->artPart("backButton"));
    EXPECT_TRUE(window->isClosed());
    // Still the one search from before: going back sends nothing.
    EXPECT_EQ(count("searchGuildRespondData"), 1u);
}

}  // namespace
