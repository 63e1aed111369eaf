// The forum end to end: the headless client with its shipped content against the stand-in servers
// on loopback, with the stand-in's forum role. The druid opens the forum from the HUD, reads the
// sections, opens the tavern and loads its second topic page, opens the welcome topic (a reply with
// a remote picture and a link), loads its second reply page, writes a reply and sees it at the head
// of the reloaded replies, then posts a new topic. The remote picture is never asked for. A picture
// of each step.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "e2e/home/HubJourneyFixture.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "standin/ForumRole.h"
#include "standin/ForumTable.h"
#include "view/commentRow/CommentRow.h"
#include "view/homeComp/CharacterTab.h"
#include "view/postRow/PostRow.h"
#include "view/screen/ForumScreen.h"
#include "view/screen/HomeNavigation.h"

class ForumJourneyE2E : public HubJourneyFixture {
  protected:
    ForumJourneyE2E() : HubJourneyFixture("e2e-screens/forum") {}

    void SetUp() override {
        std::string reason;
        ASSERT_TRUE(table.loadDirectory(QOR_SOURCE_DIR "/standin/world", reason)) << reason;
        role = std::make_unique<standin::ForumRole>(world.world(), table);
        role->install(world.server);
        pointForumAtTheStandin();
        HubJourneyFixture::SetUp();
    }

    // The forum address of the client's start-up document goes to the stand-in.
    void pointForumAtTheStandin() {
        const std::string file = world.gamepath() + "/init.xml";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        const std::string here = "http://127.0.0.1:" + std::to_string(world.port());
        doc.child("data").child("forumServerAddress").text().set(here.c_str());
        ASSERT_TRUE(doc.save_file(file.c_str()));
    }
    std::shared_ptr<ForumScreen> forum() {
        return std::dynamic_pointer_cast<ForumScreen>(shell->homeScreen->screenIn(HomeScreen::forumScreenInfo));
    }
    // Drags the topic list up by dy units, a step every 30 ms, as a finger does.
    void dragTopics(double dy) {
        const auto area = forum()->part("postContainer")->getBounds(&ui->stage());
        const double x = area.x + area.width / 2, y = area.y + area.height - 30;
        ui->stage().pointerDown(x, y);
        for (int i = 1; i <= 10; ++i) {
            ui->settle(30);
            ui->stage().pointerMove(x, y - dy * i / 10);
        }
        ui->stage().pointerUp(x, y - dy);
        ui->settle(2500);
    }
    size_t rowsOf(const std::shared_ptr<ScrollViewVosk>& list) const { return list ? list->rowArray().size() : 0; }
    // The view is drawn and the screen's loading window is gone.
    bool settled(ForumScreen::View view) {
        auto f = forum();
        return f && f->view() == view && windowsClosed();
    }
    std::vector<std::string> replies() {
        std::vector<std::string> out;
        for (const auto& r : forum()->commentList()->rowArray())
            if (auto row = std::dynamic_pointer_cast<CommentRow>(r)) out.push_back(row->commentTxt()->text());
        return out;
    }

    standin::ForumTable table;
    std::unique_ptr<standin::ForumRole> role;
};

TEST_F(ForumJourneyE2E, SectionsTopicPagesRepliesAndPosting) {
    ASSERT_TRUE(signIn("druid@qorvandel.test"));
    ASSERT_TRUE(ui->tap("*.characterTab.*.forumsButton"));
    ASSERT_TRUE(ui->waitShown("*.forumScreen", 5000));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Sections) && rowsOf(forum()->forumList()) == 4; }, 10000));
    ui->settle(400);
    ui->screenshot("forum-sections.png");

    // The tavern: three pages of topics; the second is loaded from the load-more row.
    ASSERT_TRUE(ui->tap("*.forumList.*.forumChildRow2"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Topics); }, 10000));
    EXPECT_EQ(forum()->textOf("postTitle"), "Tavern talk");
    EXPECT_EQ(rowsOf(forum()->postList()), 9u) << "eight topics and the load-more row";
    ASSERT_TRUE(forum()->loadMoreListed());
    // The row lies below the list's window: the list is dragged up to reach it.
    dragTopics(420);
    ASSERT_TRUE(ui->tap("*.postList.*.loadMoreSprite"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Topics) && forum()->postPage() == 2 &&
                                         rowsOf(forum()->postList()) == 17; }, 10000));
    dragTopics(420);
    ui->screenshot("forum-topics-2.png");

    // Back to the first page, into the welcome topic: two pages of replies.
    ASSERT_TRUE(ui->tap("*.boardIndexButton"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Sections); }, 5000));
    ASSERT_TRUE(ui->tap("*.forumList.*.forumChildRow2"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Topics) && forum()->postPage() == 1; }, 10000));
    ASSERT_TRUE(ui->tap("*.postList.*.postRow1"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Replies) && rowsOf(forum()->commentList()) == 4; }, 10000));
    EXPECT_EQ(forum()->textOf("commentTitle"), "Welcome to the realm");
    std::string shownReplies;
    for (const auto& r : replies()) shownReplies += r + "\n";
    EXPECT_NE(shownReplies.find("[picture: the guild banner]"), std::string::npos) << shownReplies;
    EXPECT_NE(shownReplies.find("the forum rules [http://qorvandel.example/forum/rules]"), std::string::npos);
    ui->settle(400);
    ui->screenshot("forum-replies.png");
    ASSERT_TRUE(ui->tap("*.moreButton"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Replies) && rowsOf(forum()->commentList()) == 7; }, 10000));
    ASSERT_TRUE(ui->tap("*.moreButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !windowsClosed(); }, 3000)) << "the notice that there are no more";
    WindowLayer::getInstance()->closeAllWindow();

    // A reply: the form carries the subject; the reloaded first page shows the reply at its head.
    ASSERT_TRUE(ui->tap("*.replyButton"));
    ASSERT_TRUE(ui->waitShown("*.postForm", 3000));
    EXPECT_EQ(forum()->textOf("postForm.subjectTxt"), "Re: Welcome to the realm");
    ASSERT_TRUE(ui->tapAndType("*.postForm.commentTxt", "Thank you all, see you at the mines!"));
    ui->settle(400);
    ui->screenshot("forum-reply-form.png");
    ASSERT_TRUE(ui->tap("*.postButton"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Replies) && !replies().empty() &&
                                         replies()[0] == "Thank you all, see you at the mines!"; }, 10000));
    EXPECT_EQ(forum()->commentPage(), 1);

    // A new topic in the same section heads its first page.
    ASSERT_TRUE(ui->tap("*.backButton"));
    ASSERT_TRUE(ui->waitFor([&] { return settled(ForumScreen::View::Topics); }, 5000));
    ASSERT_TRUE(ui->tap("*.newPostButton"));
    ASSERT_TRUE(ui->waitShown("*.postForm", 3000));
    forum()->setTextOf("postForm.subjectTxt", "Lanterns for the festival");
    forum()->setTextOf("postForm.commentTxt", "Who brings the lanterns?");
    ASSERT_TRUE(ui->tap("*.postButton"));
    ASSERT_TRUE(ui->waitFor([&] {
        if (!settled(ForumScreen::View::Topics)) return false;
        auto first = std::dynamic_pointer_cast<PostRow>(forum()->postList()->rowArray().at(0));
        return first && first->forumTitle() == "Lanterns for the festival";
    }, 10000));
    EXPECT_EQ(table.topics("2", 1)->entries.at(0).postedBy, "Elowen");

    // Home: the forum's replies are emptied when it leaves.
    ASSERT_TRUE(ui->tap("*.boardIndexButton"));
    ASSERT_TRUE(ui->tap("*.forumScreen.*.homeButton"));
    ASSERT_TRUE(ui->waitFor([&] { return !forum(); }, 3000));
    EXPECT_FALSE(store().forumsData());
}
