// A reply row with the shipped art: the reply is drawn from its reduced markup, grows the row, and
// never shows a script or fetches a picture; the author and date are plain.
#include <gtest/gtest.h>

#include "control/forum/ForumFeed.h"
#include "platform/display/TextField.h"
#include "unit/src/view/ArtFixture.h"
#include "unit/src/view/ShippedArt.h"
#include "view/commentRow/CommentHtml.h"
#include "view/commentRow/CommentRow.h"

// The base set-up runs first and the two shipped art files are chosen after it, before a test
// makes its first row.
class CommentRowTest : public ArtFixture {
  protected:
    void SetUp() override {
        ArtFixture::SetUp();
        ShippedArt::use({"foundation.xml", "forum.xml"});
    }
};

// The same record is shown twice, with a short reply and with a long hostile one, so that the
// height of the first row is the measure for the second.
TEST_F(CommentRowTest, AReplyIsDrawnFromItsReducedMarkupAndGrowsTheRow) {
    ForumEntry one;
    one.content = "short";
    one.postedBy = "<b>Wren</b>";
    one.postedDate = "today";
    CommentRow small;
    small.setData(one);
    ForumEntry hostile = one;
    hostile.content = "<b>Hi</b><script>document.cookie</script><br><img src=\"http://evil.example/p.png\">"
                      "<br>line three<br>line four<br><a href=\"http://evil.example/\">go</a>";
    CommentRow row;
    row.setData(hostile);
    ASSERT_TRUE(row.commentTxt());
    EXPECT_EQ(row.comment(), hostile.content) << "the record keeps what came";
    // The script leaves nothing behind, the picture without alt text becomes a marker, and the
    // link gets its address because its text, go, differs from it.
    EXPECT_EQ(row.commentTxt()->text(), "Hi\n[picture]\nline three\nline four\ngo [http://evil.example/]");
    EXPECT_EQ(row.commentTxt()->htmlText(), CommentHtml::toFieldHtml(hostile.content));
    EXPECT_TRUE(row.commentTxt()->getTextFormat(0).bold.value_or(false)) << "the subset still formats";
    // The name goes in as plain text, so its tags appear as typed instead of making it bold.
    EXPECT_EQ(row.postByTxt()->text(), "by <b>Wren</b>");
    EXPECT_EQ(row.postTimeTxt()->text(), "today");
    // The author line must start below the grown reply, and the background must reach below the
    // author line.
    EXPECT_GE(row.postByTxt()->y(), row.commentTxt()->y() + row.commentTxt()->height());
    EXPECT_GT(row.height(), small.height());
    EXPECT_GE(row.background()->y() + row.background()->height(), row.postByTxt()->y() + row.postByTxt()->height());
}
