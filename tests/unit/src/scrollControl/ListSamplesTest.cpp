// The gallery's list showcase builds, scrolls and swipes without a complaint in the log.
#include "ListFixture.h"
#include "scrollControl/ItemContainerVosk.h"
#include "scrollControl/ListSamples.h"
#include "scrollControl/ScrollViewVosk.h"

namespace {

class ListSamplesTest : public ListFixture {};

TEST_F(ListSamplesTest, ShowcaseScrollsAndSwipes) {
    auto page = std::make_shared<qor::Sprite>();
    stage->addChild(page);
    addListSamples(*page);
    // The list and the pages are looked up by name in the finished showcase, so renaming either
    // one there breaks this test.
    auto list = page->findAs<ScrollViewVosk>("*.sampleList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowArray().size(), 30u);
    press(100, 600);
    move(100, 300);
    frame();
    release(100, 300);
    // The pointer went up by 300; the looser bound of -200 shows that the rows followed without
    // fixing the exact place.
    EXPECT_LT(list->offset(), -200);

    auto bag = page->findAs<ItemContainerVosk>("samplePages");
    ASSERT_TRUE(bag);
    press(500, 300);
    move(300, 300);
    release(300, 300);
    // Ten frames are enough for the swipe of 200 to the left to bring in the second page.
    frame(10);
    EXPECT_EQ(bag->currentIndex, 1);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

}  // namespace
