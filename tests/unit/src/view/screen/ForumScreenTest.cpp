// The forum browser with the shipped art on the manual clock: the four views and the roads between
// them, the paging of topics and replies (pages 1, none and 3; the counters after back and in a new
// section), the new-topic and reply forms, the 15 s loading guard with a reply at 20 s, and a
// screen that leaves or is dropped while its request is outstanding.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/control/merchant/TradeFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/commentRow/CommentRow.h"
#include "view/forumChildRow/ForumChildRow.h"
#include "view/postRow/PostRow.h"
#include "view/screen/ForumRequests.h"
#include "view/screen/ForumScreen.h"
#include "view/window/LoadingWindow.h"

namespace {

const std::string kBase = "http://127.0.0.1:47800";  // the shipped forumServerAddress

// Turns each request into one line of text, the kind first and its arguments after it, and sends
// nothing. No reply comes back by itself: a test plays the server by putting a feed into the
// store, so it decides when, and whether, an answer arrives.
class RecordingForumRequests : public ForumRequests {
  public:
    void getPostList(const std::string& link) override { calls.push_back("posts " + link); }
    void getMorePostList(const std::string& address) override { calls.push_back("morePosts " + address); }
    void getCommentList(const std::string& link) override { calls.push_back("comments " + link); }
    void getMoreCommentList(const std::string& address) override { calls.push_back("moreComments " + address); }
    // The bars keep an empty field visible. A topic in section 4 with no message is recorded as
    // "topic 4|Hello <b>all</b>|", with the last bar still there.
    void postNewTopic(const std::string& f, const std::string& sub, const std::string& msg) override {
        calls.push_back("topic " + f + "|" + sub + "|" + msg);
    }
    void replyToTopic(const std::string& f, const std::string& t, const std::string& sub,
                      const std::string& msg) override {
        calls.push_back("reply " + f + "|" + t + "|" + sub + "|" + msg);
    }
    // The text "(none)" makes a failed comparison readable when nothing was sent; back() on an
    // empty vector would be undefined behaviour.
    std::string last() const { return calls.empty() ? std::string("(none)") : calls.back(); }
    std::vector<std::string> calls;
};

// The feeds carry these links and the tests expect them back unchanged in the requests, so both
// sides are built by the same function. Further pages add "&page=N" to the end.
std::string sectionLink(const std::string& f) { return kBase + "/forum/mobilefeed.php?mode=topics&f=" + f; }
std::string topicLink(const std::string& t) { return kBase + "/forum/mobilefeed.php?mode=replies&t=" + t; }
// A negative count leaves the attribute out altogether, which is a different case from 0, which
// writes pages="0".
std::string pagesAttr(int pages) { return pages < 0 ? std::string() : " pages=\"" + std::to_string(pages) + "\""; }

// Row 0 is section 3 and row 1 is section 4. The first title is escaped as XML requires, and the
// screen is expected to show it as "News & notes".
std::string sectionsFeed() {
    return "<feed pages=\"1\">"
           "<forum><link>" + sectionLink("3") + "</link><title>News &amp; notes</title><forumid>3</forumid></forum>"
           "<forum><link>" + sectionLink("4") + "</link><title>Guild hall</title><forumid>4</forumid></forum>"
           "</feed>";
}
// n topics named "<tag> 1" ... with topic ids "<tag>1" ...
std::string topicsFeed(const std::string& tag, int n, int pages) {
    std::string out = "<feed" + pagesAttr(pages) + ">";
    // Numbering starts at 1 while rows are counted from 0, so openTopic(1) on topicsFeed("Topic",
    // 2, 1) opens the topic with id "Topic2".
    for (int i = 1; i <= n; ++i) {
        // The id has no space and the title has one ("T1" against "T 1"), so a test can tell which
        // of the two the screen used.
        const std::string id = tag + std::to_string(i);
        out += "<forum><link>" + topicLink(id) + "</link><topicid>" + id + "</topicid><title>" + tag + " " +
               std::to_string(i) + "</title><statistics><Postedby>Ash</Postedby><PostedDate>Dec " +
               std::to_string(i) + "</PostedDate></statistics></forum>";
    }
    return out + "</feed>";
}
// The reply body is bold markup inside CDATA, while the tests compare it with plain text such as
// "Page1 1". The rows therefore have to interpret the tags, not print them.
std::string repliesFeed(const std::string& tag, int n, int pages) {
    std::string out = "<feed" + pagesAttr(pages) + ">";
    for (int i = 1; i <= n; ++i) {
        out += "<forum><content><![CDATA[<b>" + tag + " " + std::to_string(i) +
               "</b>]]></content><statistics><Postedby>Wren</Postedby><PostedDate>today</PostedDate></statistics>"
               "</forum>";
    }
    return out + "</feed>";
}

}  // namespace

// Drives a ForumScreen from both ends: taps go in through the stage, replies go in through the
// store, and the results are read from the visible parts, the rows and the recorded requests. Time
// passes only when a test advances the loop. Each test creates the screen itself with show() or
// showSections(), because some of them check the state before the forum list arrives.
class ForumScreenTest : public TradeFixture {
  protected:
    void SetUp() override {
        TradeFixture::SetUp();
        ShippedArt::use({"foundation.xml", "windows.xml", "lists.xml", "forum.xml"});
        requests = std::make_shared<RecordingForumRequests>();
    }
    void TearDown() override {
        // A test may already have taken the screen off the stage or dropped it, hence both checks.
        // The screen goes before the base fixture is torn down, since leaving the stage still
        // works on the store and the windows.
        if (screen && screen->parent()) screen->removeFromParent();
        screen.reset();
        TradeFixture::TearDown();
    }

    void show() {
        screen = std::make_shared<ForumScreen>(requests);
        // Index 0 puts the screen beneath whatever else is on the stage, so windows lie over it
        // and catch taps as they would for a player.
        stage->addChildAt(screen, 0);
    }
    // The screen open on the sections, as the home screen leaves it after the forum list arrives.
    void showSections() {
        show();
        store().setForumsData(sectionsFeed());
    }
    // Presses and releases at the middle of the target's bounds in stage coordinates, so the tap
    // takes the normal pointer route and a window on top would receive it instead. A failed ASSERT
    // here ends only this helper; the calling test goes on.
    void tapAt(const std::shared_ptr<qor::DisplayObject>& target) {
        ASSERT_TRUE(target);
        ASSERT_TRUE(target->visible());
        const auto b = target->getBounds(stage.get());
        stage->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        stage->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    void tap(const std::string& part) { tapAt(screen->part(part)); }
    // Collects the list's rows of one type, in list order. Rows of another type are skipped, so an
    // index into the result counts only the wanted rows.
    template <typename Row>
    std::vector<std::shared_ptr<Row>> rows(const std::shared_ptr<ScrollViewVosk>& list) const {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& r : list->rowArray()) {
            if (auto row = std::dynamic_pointer_cast<Row>(r)) out.push_back(row);
        }
        return out;
    }
    std::vector<std::string> topicTitles() const {
        std::vector<std::string> out;
        for (const auto& r : rows<PostRow>(screen->postList())) out.push_back(r->forumTitle());
        return out;
    }
    std::vector<std::string> replyTexts() const {
        std::vector<std::string> out;
        for (const auto& r : rows<CommentRow>(screen->commentList())) out.push_back(r->commentTxt()->text());
        return out;
    }
    // The screen's toggled parts that are visible now.
    std::set<std::string> shown() const {
        // Tests compare this whole set, so a part that wrongly stays visible fails as surely as
        // one that is missing. The load-more row is not in it and is checked by itself.
        std::set<std::string> out;
        for (const char* p : {"forumTitle", "postTitle", "commentTitle", "postForm", "boardIndexButton",
                              "newPostButton", "backButton", "homeButton", "cancelButton", "moreButton",
                              "replyButton", "postButton"}) {
            // A part the art does not have counts as hidden.
            auto part = screen->part(p);
            if (part && part->visible()) out.insert(p);
        }
        // The three lists are reached through accessors, not art names, and enter the set under
        // names of their own.
        if (screen->forumList()->visible()) out.insert("sections");
        if (screen->postList()->visible()) out.insert("topics");
        if (screen->commentList()->visible()) out.insert("replies");
        return out;
    }
    int loadingWindows() const {
        int n = 0;
        // Each window that is a LoadingWindow adds 1 and every other window adds 0, so notices do
        // not disturb the count.
        for (const auto& w : WindowLayer::getInstance()->windows()) n += bool(std::dynamic_pointer_cast<LoadingWindow>(w));
        return n;
    }
    // The index starts at 0, and at() throws if the row was not drawn, which fails the test
    // instead of reading past the end.
    void openSection(size_t i) { tapAt(rows<ForumChildRow>(screen->forumList()).at(i)); }
    void openTopic(size_t i) { tapAt(rows<PostRow>(screen->postList()).at(i)); }
    // Sets the field's text directly, without key events, and replaces what was there.
    void type(const std::string& part, const std::string& text) { screen->setTextOf(part, text); }

    // Shared with the screen, so the record can still be read after the screen is gone.
    std::shared_ptr<RecordingForumRequests> requests;
    std::shared_ptr<ForumScreen> screen;
};

// Walks one screen through all four views as a table of steps. Each step starts from the view the
// previous one left, so the rows cannot be reordered or removed singly.
TEST_F(ForumScreenTest, TheViewsFromSectionsToTheFormAndBack) {
    show();
    EXPECT_EQ(loadingWindows(), 1) << "made under the loading window";
    EXPECT_TRUE(screen->screenDataLoaded());
    // Until the forum list arrives even the home button is hidden; it is the one difference from
    // the sections view below.
    EXPECT_EQ(shown(), (std::set<std::string>{"forumTitle", "sections"}));
    EXPECT_FALSE(screen->loadMoreSprite()->visible());

    const std::set<std::string> sections = {"forumTitle", "sections", "homeButton"};
    const std::set<std::string> topics = {"postTitle", "topics", "boardIndexButton", "newPostButton"};
    const std::set<std::string> replies = {"commentTitle", "replies", "backButton", "moreButton", "replyButton"};
    const std::set<std::string> form = {"postForm", "cancelButton", "postButton"};
    struct Step {
        const char* what;
        std::function<void()> act;
        std::set<std::string> view;
        const char* request;  // the last request afterwards ("" none new)
    };
    size_t before = 0;
    // A tap that sends a request leaves the old view up, and only the reply changes it: after "a
    // section is tapped" the expected view is still sections. Going back or cancelling uses what
    // is already stored, so those steps expect no request.
    const Step steps[] = {
        {"the forum list arrives", [&] { store().setForumsData(sectionsFeed()); }, sections, ""},
        {"a section is tapped", [&] { openSection(0); }, sections, "posts"},
        {"its topics arrive", [&] { store().setPostList(topicsFeed("Topic", 2, 1)); }, topics, ""},
        {"a topic is tapped", [&] { openTopic(1); }, topics, "comments"},
        {"its replies arrive", [&] { store().setCommentList(repliesFeed("Reply", 2, 1)); }, replies, ""},
        {"reply", [&] { tap("replyButton"); }, form, ""},
        {"cancel back to the replies", [&] { tap("cancelButton"); }, replies, ""},
        {"back to the topics", [&] { tap("backButton"); }, topics, ""},
        {"new topic", [&] { tap("newPostButton"); }, form, ""},
        {"cancel back to the topics", [&] { tap("cancelButton"); }, topics, ""},
        {"the section index", [&] { tap("boardIndexButton"); }, sections, ""},
    };
    for (const Step& s : steps) {
        before = requests->calls.size();
        s.act();
        EXPECT_EQ(shown(), s.view) << s.what;
        // An empty string ends at its first character, so this is false for the steps that must
        // send nothing, and the else branch then checks that the count stood still.
        if (*s.request) {
            ASSERT_EQ(requests->calls.size(), before + 1) << s.what;
            // rfind with position 0 can match only at the start, so this is a prefix test: "posts"
            // accepts "posts http..." but not "morePosts ...".
            EXPECT_EQ(requests->last().rfind(s.request, 0), 0u) << s.what << ": " << requests->last();
        } else {
            EXPECT_EQ(requests->calls.size(), before) << s.what << ": " << requests->last();
        }
    }
    // What the taps carried.
    EXPECT_EQ(requests->calls[0], "posts " + sectionLink("3"));
    EXPECT_EQ(store().currentForumChildLink, sectionLink("3"));
    EXPECT_EQ(screen->sectionId(), "3");
    EXPECT_EQ(screen->textOf("postTitle"), "News & notes");
    // Only two of the steps send anything, so the topic request is the second entry. Row 1 was
    // tapped, which is Topic2.
    EXPECT_EQ(requests->calls[1], "comments " + topicLink("Topic2"));
    EXPECT_EQ(store().currentPostLink, topicLink("Topic2"));
    EXPECT_EQ(screen->topicId(), "Topic2");
    EXPECT_EQ(screen->textOf("commentTitle"), "Topic 2");
    EXPECT_EQ(rows<ForumChildRow>(screen->forumList()).size(), 2u) << "drawn again from the stored list";

    // The home button asks the home screen to take the screen away.
    int home = 0;
    auto sub = screen->addEventListener(ForumScreen::HOME_BUTTON_CLICK, [&](qor::Event&) { ++home; });
    tap("homeButton");
    EXPECT_EQ(home, 1);
}

// The row that loads more is listed while pages remain. A missing attribute and a count of 0 both
// behave like a single page.
TEST_F(ForumScreenTest, TheLoadMoreRowFollowsTheTopicPages) {
    struct Case {
        int pages;  // -1: no pages attribute
        // One entry for each page loaded, telling whether the row is listed after it. With 3 pages
        // it is listed after pages 1 and 2 and gone after page 3.
        std::vector<bool> rowAfterPage;
    };
    const Case cases[] = {{1, {false}}, {-1, {false}}, {0, {false}}, {3, {true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pages " + std::to_string(c.pages));
        showSections();
        openSection(0);
        store().setPostList(topicsFeed("P1-", 2, c.pages));
        for (size_t page = 1; page <= c.rowAfterPage.size(); ++page) {
            EXPECT_EQ(screen->loadMoreListed(), c.rowAfterPage[page - 1]) << "after page " << page;
            EXPECT_EQ(screen->postPage(), int(page));
            // After the last page there is no row to tap, so the loop ends before asking for
            // another.
            if (!c.rowAfterPage[page - 1]) break;
            tapAt(screen->loadMoreSprite());
            EXPECT_EQ(requests->last(), "morePosts " + sectionLink("3") + "&page=" + std::to_string(page + 1))
                << "no random value on a further page";
            EXPECT_FALSE(screen->loadMoreListed()) << "taken off while the page loads";
            // For 3 pages the tags run P1-, P2-, P3-, so the titles checked below reveal a page
            // that was lost, doubled or put in the wrong place.
            store().setMorePostList(topicsFeed("P" + std::to_string(page + 1) + "-", 2, c.pages));
        }
        EXPECT_EQ(topicTitles().size(), 2 * c.rowAfterPage.size()) << "every page's topics stay, in order";
        if (c.pages == 3) {
            EXPECT_EQ(topicTitles(), (std::vector<std::string>{"P1- 1", "P1- 2", "P2- 1", "P2- 2", "P3- 1", "P3- 2"}));
        }
        // The next case opens a new screen. Removing this one first lets it clean up after itself,
        // and clearing the record keeps its requests out of the next case.
        screen->removeFromParent();
        screen.reset();
        requests->calls.clear();
    }
}

// The page counter must fall back to 1 whenever the topic list is drawn from its start. If it
// stayed at 2, the next load would ask for page 3 and leave out a page.
TEST_F(ForumScreenTest, BackAndANewSectionStartTheTopicPagesAgain) {
    showSections();
    openSection(0);
    store().setPostList(topicsFeed("First", 2, 3));
    tapAt(screen->loadMoreSprite());
    store().setMorePostList(topicsFeed("Second", 2, 3));
    ASSERT_EQ(screen->postPage(), 2);
    // Into a topic and back: only the first page, the row again, and the next load asks for page 2.
    openTopic(0);
    store().setCommentList(repliesFeed("R", 1, 1));
    tap("backButton");
    EXPECT_EQ(topicTitles(), (std::vector<std::string>{"First 1", "First 2"}));
    EXPECT_TRUE(screen->loadMoreListed());
    EXPECT_EQ(screen->postList()->offset(), 0) << "back at the top";
    tapAt(screen->loadMoreSprite());
    EXPECT_EQ(requests->last(), "morePosts " + sectionLink("3") + "&page=2");
    // Brings the counter to 2 again, so that the page=2 expected for the new section proves a
    // restart and not a counter that had not moved.
    store().setMorePostList(topicsFeed("Second", 2, 3));
    // A newly opened section starts at page 1 as well.
    tap("boardIndexButton");
    openSection(1);
    store().setPostList(topicsFeed("Other", 2, 3));
    tapAt(screen->loadMoreSprite());
    EXPECT_EQ(requests->last(), "morePosts " + sectionLink("4") + "&page=2");
}

// The more button is shown whether or not replies remain, so the page count decides between a
// request and a notice.
TEST_F(ForumScreenTest, MoreRepliesAppendsPagesAndSaysWhenThereAreNoMore) {
    showSections();
    openSection(0);
    store().setPostList(topicsFeed("T", 2, 1));
    openTopic(0);
    store().setCommentList(repliesFeed("Page1", 2, 2));
    tap("moreButton");
    EXPECT_EQ(requests->last(), "moreComments " + topicLink("T1") + "&page=2");
    EXPECT_EQ(loadingWindows(), 1);
    store().setMoreCommentList(repliesFeed("Page2", 1, 2));
    EXPECT_EQ(replyTexts(), (std::vector<std::string>{"Page1 1", "Page1 2", "Page2 1"}));
    EXPECT_EQ(loadingWindows(), 0);
    const size_t asked = requests->calls.size();
    // Page 2 of 2 is already loaded, so this tap sends nothing and puts up the notice.
    tap("moreButton");
    EXPECT_EQ(requests->calls.size(), asked);
    EXPECT_EQ(notices(), (std::vector<std::string>{ForumScreen::NO_MORE_REPLIES}));
    // The notice lies over the screen and would take the taps that follow.
    WindowLayer::getInstance()->closeAllWindow();
    // Another topic whose replies fit one page; its counter started again.
    tap("backButton");
    openTopic(1);
    store().setCommentList(repliesFeed("Other", 1, 1));
    EXPECT_EQ(screen->commentPage(), 1);
    tap("moreButton");
    // The count was taken before the second topic was opened. Opening it adds one request, and the
    // more button adds none because page 1 of 1 is the last.
    EXPECT_EQ(requests->calls.size(), asked + 1) << "only the topic request";
    EXPECT_EQ(notices(), (std::vector<std::string>{ForumScreen::NO_MORE_REPLIES}));
}

// New topics and replies share one form. Posting hides it at once and leaves its texts in place.
TEST_F(ForumScreenTest, TheFormsPostWhatWasTypedAndKeepIt) {
    showSections();
    openSection(1);
    store().setPostList(topicsFeed("T", 1, 1));
    tap("newPostButton");
    EXPECT_EQ(screen->textOf("postForm.postForumTitle"), ForumScreen::NEW_TOPIC);
    type("postForm.subjectTxt", "Hello <b>all</b>");
    type("postForm.commentTxt", "");
    tap("postButton");
    EXPECT_EQ(requests->last(), "topic 4|Hello <b>all</b>|") << "an empty message is sent empty";
    EXPECT_FALSE(screen->part("postForm")->visible());
    EXPECT_EQ(loadingWindows(), 1);
    // The answer to a new topic is a fresh topic list, which brings the topics view back.
    store().setPostList(topicsFeed("T", 2, 1));
    EXPECT_EQ(shown().count("topics"), 1u);

    openTopic(0);
    store().setCommentList(repliesFeed("R", 1, 1));
    tap("replyButton");
    EXPECT_EQ(screen->textOf("postForm.postForumTitle"), "Re: T 1");
    // Opening the form for a reply fills in the subject from the topic's title, so only the
    // message has to be typed here.
    EXPECT_EQ(screen->textOf("postForm.subjectTxt"), "Re: T 1");
    type("postForm.commentTxt", "Agreed.");
    tap("postButton");
    // The fields are section id, topic id, subject and message. The section is still the one
    // opened at the start, row 1 with id 4.
    EXPECT_EQ(requests->last(), "reply 4|T1|Re: T 1|Agreed.");
    EXPECT_FALSE(screen->commentList()->visible());
    store().setCommentList(repliesFeed("R", 2, 1));
    EXPECT_EQ(replyTexts().size(), 2u);

    // The new-topic form still holds what the reply form left.
    tap("backButton");
    tap("newPostButton");
    EXPECT_EQ(screen->textOf("postForm.subjectTxt"), "Re: T 1");
    EXPECT_EQ(screen->textOf("postForm.commentTxt"), "Agreed.");
}

// The guard closes a loading window that has waited 15 s. It ends the waiting, not the request: a
// reply that comes afterwards is still drawn.
TEST_F(ForumScreenTest, TheGuardClosesOnlyItsLoadingWindowAndALateReplyIsStillDrawn) {
    show();
    ASSERT_EQ(loadingWindows(), 1);
    EXPECT_TRUE(screen->guardRunning());
    // Stops 1 ms short of the limit, and the next single millisecond crosses it, which pins the
    // guard to exactly 15000 ms.
    loop.advance(14999);
    EXPECT_EQ(loadingWindows(), 1);
    loop.advance(1);
    EXPECT_EQ(loadingWindows(), 0) << "closed at 15 s";
    EXPECT_FALSE(screen->guardRunning());
    // Something else puts up a notice; the forum list comes at 20 s.
    WindowLayer::getInstance()->openAlertWindow("a notice of another screen");
    loop.advance(5000);
    store().setForumsData(sectionsFeed());
    EXPECT_EQ(rows<ForumChildRow>(screen->forumList()).size(), 2u);
    EXPECT_EQ(shown().count("homeButton"), 1u);
    EXPECT_EQ(notices(), (std::vector<std::string>{"a notice of another screen"})) << "the late reply closes nothing else";
    EXPECT_EQ(loadingWindows(), 0);
    WindowLayer::getInstance()->closeAllWindow();  // the player closes the notice
    // A request restarts the guard; a reply before it runs out stops it.
    openSection(0);
    EXPECT_EQ(loadingWindows(), 1);
    loop.advance(10000);
    // The loading window covers the screen; the request comes from the code, as a feed reply's would.
    screen->openSection(*rows<ForumChildRow>(screen->forumList()).at(1));
    EXPECT_EQ(loadingWindows(), 1) << "one loading window at a time";
    // It is now 20 s since the first request but only 10 s since the second. A guard that had not
    // been restarted would have closed the window at 15 s.
    loop.advance(10000);
    EXPECT_EQ(loadingWindows(), 1) << "the second tap restarted the guard";
    store().setPostList(topicsFeed("T", 1, 1));
    EXPECT_EQ(loadingWindows(), 0);
    EXPECT_FALSE(screen->guardRunning());
}

// Runs the same departure twice, once with the test still holding the screen and once with its
// last reference given up.
TEST_F(ForumScreenTest, AScreenLeftOrDroppedMidRequestHearsNothingAndEmptiesTheReplies) {
    for (bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "left the stage");
        showSections();
        openSection(0);
        store().setPostList(topicsFeed("T", 2, 3));
        store().setMorePostList(topicsFeed("M", 1, 3));
        openTopic(0);  // its reply is outstanding
        // A weak pointer watches the screen without keeping it alive, so expired() later tells
        // whether a listener or the guard still holds it.
        auto weak = std::weak_ptr<ForumScreen>(screen);
        screen->removeFromParent();
        EXPECT_EQ(loadingWindows(), 0) << "its loading window goes with it";
        // Leaving the stage empties the stored replies, so a screen opened later does not start
        // from this one's data.
        EXPECT_FALSE(store().forumsData());
        EXPECT_FALSE(store().postList());
        EXPECT_FALSE(store().morePostList());
        EXPECT_FALSE(store().commentList());
        EXPECT_FALSE(store().moreCommentList());
        // Counted before the late feed, whose 3 replies would change the number if the screen
        // still listened.
        const size_t replies = screen->commentList()->rowArray().size();
        if (drop) screen.reset();
        // The late reply and the guard's time find nothing to draw.
        store().setCommentList(repliesFeed("Late", 3, 1));
        store().setForumsData(sectionsFeed());
        // Twice the guard's time, so a guard left running would certainly have fired by now.
        loop.advance(ForumScreen::LOADING_GUARD_MS * 2);
        if (drop) {
            EXPECT_TRUE(weak.expired()) << "nothing keeps the screen alive";
        } else {
            EXPECT_EQ(screen->commentList()->rowArray().size(), replies);
            // The topic's replies were not drawn before the screen left, so it is still in the
            // topics view.
            EXPECT_EQ(screen->view(), ForumScreen::View::Topics);
        }
        screen.reset();
        requests->calls.clear();
    }
}
