// The full view: a snapshot scaled to 600 units wide, centred, its bottom on the stage's bottom
// edge; a tap removes it; leaving the stage empties its art.
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/driver/StageDriver.h"
#include "unit/src/view/ArtFixture.h"
#include "view/character/FullCharacter.h"

class FullCharacterTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        // The factory builds a new 640 by 960 rectangle on each call, so the art has real bounds,
        // and the expected x of 20 and bottom of 960 are measured against that size.
        define(FullCharacter::ART_CLASS, [] {
            auto art = std::make_shared<qor::Sprite>();
            art->graphics().beginFill(0x000000, 1);
            art->graphics().drawRect(0, 0, 640, 960);
            art->graphics().endFill();
            return art;
        });
        stage = std::make_shared<qor::Stage>();
    }
    std::shared_ptr<qor::Stage> stage;
};

TEST_F(FullCharacterTest, PlacementByWidth) {
    struct Case {
        int w, h;
        double scale;
    };
    // Width alone sets the scale: 600 / 300 = 2, 600 / 2400 = 0.25 and 600 / 600 = 1. The last
    // snapshot is taller than the art, so its y must come out as 960 - 2000 = -1040 rather than
    // the picture being shrunk to fit.
    for (const Case& c : {Case{300, 400, 2.0}, Case{2400, 3200, 0.25}, Case{600, 2000, 1.0}}) {
        auto view = std::make_shared<FullCharacter>();
        view->setImgData(std::make_shared<qor::BitmapData>(c.w, c.h));
        ASSERT_TRUE(view->view());
        EXPECT_DOUBLE_EQ(view->view()->scaleX(), c.scale) << c.w;
        EXPECT_DOUBLE_EQ(view->view()->scaleY(), c.scale) << c.w;
        // Every case ends up 600 wide, which leaves (640 - 600) / 2 = 20 on the left.
        EXPECT_DOUBLE_EQ(view->view()->x(), 20) << c.w;
        EXPECT_DOUBLE_EQ(view->view()->y() + c.h * c.scale, 960) << "bottom on the bottom edge, " << c.w;
        EXPECT_TRUE(view->view()->smoothing());
        EXPECT_FALSE(view->content->mouseChildren());
    }
}

TEST_F(FullCharacterTest, ATapRemovesItAndLeavingEmptiesItsArt) {
    auto view = std::make_shared<FullCharacter>();
    view->setImgData(std::make_shared<qor::BitmapData>(300, 400));
    stage->addChild(view);
    qor::StageDriver driver(*stage);
    std::string error;
    ASSERT_TRUE(driver.tap("fullCharacter", error)) << error;
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(view->content->numChildren(), 0);
}

TEST_F(FullCharacterTest, AnEmptySnapshotShowsOnlyTheBackdrop) {
    FullCharacter view;
    // A width of 0 gives 600 / 0 and no usable scale, so a bitmap without pixels is tested beside
    // a null one.
    view.setImgData(std::make_shared<qor::BitmapData>(0, 0));
    view.setImgData(nullptr);
    EXPECT_GE(logCount("empty"), 2);
}
