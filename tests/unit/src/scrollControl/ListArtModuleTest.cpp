// The list widgets' content module defines the thumb art with both parts the code reaches.
#include <gtest/gtest.h>

#include "../view/ArtFixture.h"
#include "platform/content/ContentBuilder.h"
#include "platform/content/ContentLoader.h"
#include "scrollControl/ScrollBarVosk.h"

namespace {

// Runs against the art of the real list module instead of the version that ListFixture builds in
// code.
class ListArtModuleTest : public ArtFixture {};

TEST_F(ListArtModuleTest, ThumbArtComesFromTheModuleWithBothParts) {
    auto result = qor::ContentLoader::loadFile(std::string(QOR_SOURCE_DIR) + "/assets/lib/swfList/lists.xml");
    ASSERT_TRUE(result.ok) << result.error;
    auto library = result.library;
    ASSERT_TRUE(library->hasDefinition(ScrollBarVosk::ART_CLASS));
    // The thumb art has to be registered under its class name before the scroll bar is
    // constructed, because the constructor looks it up.
    define(ScrollBarVosk::ART_CLASS, [library] {
        return qor::ContentBuilder(nullptr).build(*library->find(ScrollBarVosk::ART_CLASS));
    });

    ScrollBarVosk bar;
    // The streamed front() is evaluated only if the check fails, so an empty log is never read.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    EXPECT_EQ(bar.background->name(), "scrollBackground");
    auto thumb = std::dynamic_pointer_cast<qor::Sprite>(bar.scrollChild());
    ASSERT_TRUE(thumb);
    EXPECT_TRUE(thumb->buttonMode()) << "the thumb shows the hand cursor";
    EXPECT_NEAR(bar.heightDistance(), 4, 1e-9);
    bar.setHeight(300);
    // The thumb is 4 shorter than its track, so a track of 300 gives 300 - 4 = 296.
    EXPECT_NEAR(bar.getHeight(), 296, 1e-9);
    EXPECT_NEAR(bar.background->height(), 300, 1e-9);
}

TEST_F(ListArtModuleTest, MissingThumbArtLeavesAWorkingStandIn) {
    ScrollBarVosk bar;
    // The missing art is reported in the log, yet both parts still exist, with no difference in
    // height between them.
    EXPECT_GE(logCount("zScrollBarVosk"), 1);
    ASSERT_TRUE(bar.scrollChild());
    ASSERT_TRUE(bar.background);
    bar.setHeight(200);
    EXPECT_DOUBLE_EQ(bar.heightDistance(), 0);
}

}  // namespace
