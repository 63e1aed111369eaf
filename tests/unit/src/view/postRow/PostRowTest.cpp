// The forum's rows with the shipped art: a long topic title wraps and pushes the author and date
// lines down, the background covers them and the highlight stays centred; names and titles that
// look like markup are shown as written; the highlight follows a release and the pointer leaving.
#include <gtest/gtest.h>

#include "control/forum/ForumFeed.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/forumChildRow/ForumChildRow.h"
#include "view/postRow/PostRow.h"

// Builds topic rows that differ in their title alone, so a difference in height between two rows
// comes from the title.
class ForumRowsTest : public ArtFixture {
  protected:
    void SetUp() override {
        ArtFixture::SetUp();
        ShippedArt::use({"foundation.xml", "forum.xml"});
    }
    static ForumEntry topic(const std::string& title) {
        ForumEntry e;
        e.link = "http://127.0.0.1:47800/forum/mobilefeed.php?mode=replies&t=7";
        e.topicid = "7";
        e.title = title;
        e.postedBy = "Ash <i>";
        e.postedDate = "Dec 3, 2026";
        return e;
    }
};

TEST_F(ForumRowsTest, ATopicRowGrowsWithItsTitle) {
    PostRow shortRow;
    shortRow.setData(topic("Short"));
    PostRow longRow;
    // Two runs of 40 letters without a place to break, then several words, make the title too long
    // for one line.
    longRow.setData(topic(std::string(40, 'w') + " " + std::string(40, 'w') + " a title of many words indeed"));
    // Stops here if a part is missing, since the lines below dereference these pointers.
    ASSERT_TRUE(longRow.forumTitleTxt() && longRow.postByTxt() && longRow.background() && longRow.symbol());
    EXPECT_GT(longRow.forumTitleTxt()->numLines(), 1);
    const double titleBottom = longRow.forumTitleTxt()->y() + longRow.forumTitleTxt()->height();
    EXPECT_GE(longRow.postByTxt()->y(), titleBottom) << "the author line sits below the last title line";
    EXPECT_EQ(longRow.postTimeTxt()->y(), longRow.postByTxt()->y());
    EXPECT_GT(longRow.height(), shortRow.height());
    const double bgBottom = longRow.background()->y() + longRow.background()->height();
    EXPECT_GE(bgBottom, longRow.postByTxt()->y() + longRow.postByTxt()->height()) << "the background covers them";
    // The symbol's y is compared with half of the background's lower edge, so y stands for its
    // middle: a lower edge at 120 asks for a y of 60, give or take 1.
    EXPECT_NEAR(longRow.symbol()->y(), bgBottom / 2, 1) << "the highlight is centred on the row";
    // Texts are plain and carry their prefixes.
    EXPECT_EQ(longRow.postByTxt()->text(), "by Ash <i>");
    EXPECT_EQ(longRow.postTimeTxt()->text(), "... Dec 3, 2026");
    EXPECT_EQ(longRow.topicid, "7");
}

TEST_F(ForumRowsTest, RowsHighlightOnReleaseAndClearWhenThePointerLeaves) {
    auto stage = std::make_shared<qor::Stage>();
    auto section = std::make_shared<ForumChildRow>();
    ForumEntry e;
    e.title = "<b>Guild</b> &amp; hall";
    e.forumid = "4";
    section->setData(e);
    EXPECT_EQ(section->forumChildNameTxt()->text(), "<b>Guild</b> &amp; hall") << "shown as written";
    auto post = std::make_shared<PostRow>();
    post->setData(topic("Topic"));
    // Moves the topic row clear of the section row, so that a tap at y 20 meets the section and
    // one at y 230 the topic.
    post->setY(200);
    stage->addChild(section);
    stage->addChild(post);
    int sections = 0, posts = 0;
    // The highlight must be on before the handler is called, and the row must survive being taken
    // off the stage in the middle of its own release.
    section->onSelect = [&](ForumChildRow& r) {
        ++sections;
        EXPECT_TRUE(r.isHover());
        r.removeFromParent();  // a handler may take the row down
    };
    post->onSelect = [&](PostRow&) { ++posts; };
    EXPECT_FALSE(section->symbol()->visible());
    stage->pointerDown(20, 20);
    stage->pointerUp(20, 20);
    EXPECT_EQ(sections, 1);
    // Brings the pointer over the topic row before the press; it last rested where the section row
    // was.
    stage->pointerMove(20, 230);
    stage->pointerDown(20, 230);
    stage->pointerUp(20, 230);
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(post->isHover());
    EXPECT_TRUE(post->symbol()->visible());
    // A point well outside the row, reached without a press: moving away is enough to clear the
    // highlight.
    stage->pointerMove(600, 900);
    EXPECT_FALSE(post->isHover()) << "the pointer left the row";
    EXPECT_FALSE(post->symbol()->visible());
}
