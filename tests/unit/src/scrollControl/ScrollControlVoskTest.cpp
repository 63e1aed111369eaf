// The drag-scroll control in the arrangement of the arena lobby: a 300-high clipped area holding
// a content container, and a thumb at (2.5, 4) in the art's part "scroll" with a travel of 253.
#include <memory>

#include "ListFixture.h"
#include "scrollControl/ScrollControlVosk.h"

namespace {

constexpr double kVisible = 300;
constexpr double kTravel = 253;
constexpr double kTop = 4;

// The control is built in SetUp before the screen joins the stage, so it has to start listening
// when the thumb arrives there. Tests move the thumb by pointer or wheel, then advance the manual
// clock to let the content glide after it.
class ScrollControlVoskTest : public ListFixture {
  protected:
    void SetUp() override {
        ListFixture::SetUp();
        screen = listtest::block(640, 960, 0x000000);
        auto area = listtest::block(400, kVisible);
        area->setPosition(50, 100);
        area->setScrollRect(qor::Rectangle{0, 0, 400, kVisible});
        content = std::make_shared<qor::Sprite>();
        area->addChild(content);
        screen->addChild(area);
        auto scroll = listtest::block(8, 270, 0x333333);
        scroll->setName("scroll");
        scroll->setPosition(500, 100);
        thumb = listtest::block(5, 20, 0xEEEEEE);
        thumb->setName("scrollChild");
        thumb->setPosition(2.5, kTop);
        scroll->addChild(thumb);
        screen->addChild(scroll);
        control = std::make_unique<ScrollControlVosk>(content, kVisible, thumb, kTravel, screen, kTop, 2.5);
        stage->addChild(screen);
        elsewhere = listtest::block(50, 50);
        elsewhere->setPosition(0, 0);
        stage->addChild(elsewhere);  // above the screen, outside the click target
    }
    void fillContent(double height) {
        // Old children go first, so the content's height is exactly the one given and its scroll
        // range is that height less 300.
        content->removeChildren();
        content->addChild(listtest::block(400, height));
    }
    // The thumb's centre in stage units.
    qor::Point thumbCentre() const { return thumb->localToGlobal({2.5, 10}); }
    // The wheel is turned over the thumb wherever it now is, so a turn that is ignored was not
    // simply aimed at the wrong place.
    void wheel(int delta) {
        auto p = thumbCentre();
        stage->wheel(p.x, p.y, delta);
    }
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }

    std::shared_ptr<qor::Sprite> screen;
    std::shared_ptr<qor::Sprite> content;
    std::shared_ptr<qor::Sprite> thumb;
    std::shared_ptr<qor::Sprite> elsewhere;
    std::unique_ptr<ScrollControlVosk> control;
};

TEST_F(ScrollControlVoskTest, ThumbDraggedToTheEndGlidesTheContentToTheEndOverOneSecond) {
    fillContent(900);
    auto p = thumbCentre();
    press(p.x, p.y);
    move(p.x + 40, p.y + 400);  // beyond the travel and sideways
    // The pull of 400 is cut to the travel: 4 + 253 = 257.
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + kTravel);
    EXPECT_DOUBLE_EQ(thumb->x(), 2.5) << "the thumb keeps its x";
    frame();
    release(p.x + 40, p.y + 400);
    EXPECT_FALSE(control->isDragging());
    loop.advance(300);
    EXPECT_GT(content->y(), -600);
    // The usual exponential ease-out, 1 - 2^(-10t), gives 0.875 at 300 ms, so the content is near
    // -525 on its way to -600.
    EXPECT_LT(content->y(), -500) << "an exponential ease-out covers most of the way early";
    loop.advance(800);
    EXPECT_NEAR(content->y(), -(900 - kVisible), 1e-9);
    move(p.x, p.y);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + kTravel) << "after the release the thumb no longer follows";
}

TEST_F(ScrollControlVoskTest, TheGlideFollowsTheThumbFrameByFrame) {
    fillContent(900);
    auto p = thumbCentre();
    press(p.x, p.y);
    move(p.x, p.y + 100);
    frame();
    move(p.x, p.y + 50);
    frame();
    release(p.x, p.y + 50);
    loop.advance(1100);
    // 600 units of hidden content over a travel of 253 make about 2.37 per unit of thumb, so the
    // thumb's 50 gives about -118.6. The earlier glide, aimed at the place for 100, must not win.
    EXPECT_NEAR(content->y(), -50 * (600 / kTravel), 1e-9) << "the last frame's tween wins";
}

TEST_F(ScrollControlVoskTest, ContentThatFitsDoesNotMove) {
    fillContent(250);
    auto p = thumbCentre();
    press(p.x, p.y);
    move(p.x, p.y + 100);
    frame();
    release(p.x, p.y + 100);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + 100) << "the thumb can still be dragged";
    loop.advance(1100);
    EXPECT_DOUBLE_EQ(content->y(), 0);
    control->movingRate = 3;
    // The same check through the wheel, which needs this click first to gain focus.
    click(300, 500);
    wheel(-2);
    loop.advance(1100);
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(ScrollControlVoskTest, TheWheelWorksOnlyAfterAClickOnTheScreenAndStaysInTheTrack) {
    fillContent(900);
    wheel(-1);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop) << "no wheel before the screen is clicked";
    click(300, 500);
    EXPECT_TRUE(control->hasWheelFocus());
    wheel(-1);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + 3);
    wheel(1);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop) << "a step up moves the thumb 3 units up";
    wheel(5);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop);
    // Unchecked, 1000 steps of 3 would carry the thumb 3000 units down; it stops at the end of its
    // travel instead.
    wheel(-1000);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + kTravel);
    loop.advance(1100);
    EXPECT_NEAR(content->y(), -600, 1e-9);

    // The click lands on the block lying over the screen's corner, so it does not count as a click
    // on the screen and the focus is lost.
    click(20, 20);  // outside the click target
    EXPECT_FALSE(control->hasWheelFocus());
    wheel(10);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + kTravel);
}

TEST_F(ScrollControlVoskTest, AThumbOffTheStageLeavesNoStageListenerAndWorksWhenBack) {
    fillContent(900);
    auto p = thumbCentre();
    press(p.x, p.y);
    move(p.x, p.y + 50);
    // Taking the screen away in the middle of a drag has to end the drag, as the release that
    // follows can no longer reach the thumb.
    stage->removeChild(screen);
    EXPECT_FALSE(control->isDragging());
    release(p.x, p.y + 50);
    stage->addChild(screen);
    // The thumb stayed 50 down, so it is pressed there; 100 more brings it to 4 + 150.
    press(p.x, p.y + 50);
    move(p.x, p.y + 150);
    EXPECT_DOUBLE_EQ(thumb->y(), kTop + 150);
    release(p.x, p.y + 150);
    // The control goes first, then a frame and more than a second pass. Any listener or glide
    // still calling into it would run here.
    control.reset();
    frame();
    loop.advance(1100);
}

TEST_F(ScrollControlVoskTest, AControlMadeWhileTheThumbIsOnStageListensAtOnce) {
    fillContent(900);
    // The new control is constructed before the assignment destroys the old one, so both exist for
    // a moment, and the old one's end must not take the new one's listeners with it.
    control = std::make_unique<ScrollControlVosk>(content, kVisible, thumb, kTravel, screen, kTop, 2.5);
    auto p = thumbCentre();
    press(p.x, p.y);
    move(p.x, p.y + 30);
    frame();
    release(p.x, p.y + 30);
    EXPECT_FALSE(control->isDragging());
}

}  // namespace
