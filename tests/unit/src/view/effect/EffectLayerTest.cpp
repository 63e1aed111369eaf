// The effect layer and the effect base: entrance, display time and exit on the manual clock, and
// what leaving the display early does.
#include <memory>

#include "../ArtFixture.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"
#include "view/effect/BaseEffect.h"
#include "view/effect/EffectLayer.h"

namespace {

// Sets the effect's type and travel distances directly. Its content is made from the _Sparkle
// class, so the fixture must have defined that sprite before an effect is constructed.
class TestEffect : public BaseEffect {
public:
    explicit TestEffect(const std::string& type, double dx = 0, double dy = 0) {
        effectType = type;
        movingDistanceX = dx;
        movingDistanceY = dy;
        addContent("_Sparkle");
    }
};

class EffectLayerTest : public ArtFixture {
protected:
    // The shared layer is reset before getInstance(), so each test gets one without children from
    // an earlier test. It must be on the stage as well, since effects play and are removed only
    // while on the display.
    void SetUp() override {
        ArtFixture::SetUp();
        EffectLayer::resetForTests();
        defineSprite("_Sparkle");
        stage = std::make_shared<qor::Stage>(640, 960, 30, &qor::EventLoop::main());
        layer = EffectLayer::getInstance();
        stage->addChild(layer);
    }
    void TearDown() override {
        EffectLayer::resetForTests();
        stage.reset();
        ArtFixture::TearDown();
    }
    // Constructed with the fixture and therefore before SetUp() hands the main loop to the stage.
    // Time passes only through advance(), in milliseconds, while effectShow() takes seconds.
    ManualMainLoop clock;
    std::shared_ptr<qor::Stage> stage;
    std::shared_ptr<EffectLayer> layer;
};

// The display time includes the entrance: 600 ms of growing and 1400 ms of standing make up the 2
// s asked for, and the exit takes another 600 ms.
TEST_F(EffectLayerTest, ScaleIncreaseEntersStaysAndLeaves) {
    auto effect = std::make_shared<TestEffect>(BaseEffect::SCALE_INCREASE);
    EXPECT_FALSE(effect->content->visible()) << "hidden until shown";
    layer->addChild(effect);
    effect->effectShow(2);
    EXPECT_TRUE(effect->content->visible());
    EXPECT_DOUBLE_EQ(effect->content->scaleX(), 0);
    clock.advance(600);
    EXPECT_NEAR(effect->content->scaleX(), 1, 1e-9);
    clock.advance(1400);
    EXPECT_EQ(effect->parent(), layer.get()) << "the exit has just begun";
    clock.advance(600);
    EXPECT_EQ(effect->parent(), nullptr) << "removed itself after the exit";
}

// The content starts one distance before its place and leaves one distance beyond it. With a place
// of 100, 100 and distances of 40 and -20, it starts at 60, 120 and heads for 140, 80.
TEST_F(EffectLayerTest, MovingTransparentTravelsInAndOnBySameDistance) {
    auto effect = std::make_shared<TestEffect>(BaseEffect::MOVING_TRANSPARENT, 40, -20);
    effect->content->setPosition(100, 100);
    layer->addChild(effect);
    effect->effectShow(1);
    EXPECT_DOUBLE_EQ(effect->content->x(), 60);
    EXPECT_DOUBLE_EQ(effect->content->y(), 120);
    EXPECT_DOUBLE_EQ(effect->content->alpha(), 0);
    clock.advance(600);
    EXPECT_NEAR(effect->content->x(), 100, 1e-9);
    EXPECT_NEAR(effect->content->alpha(), 1, 1e-9);
    clock.advance(400);
    // Stepping separately to the end of the display time puts this check 450 ms into the exit.
    // Earlier on, the back ease would still hold the content behind its place.
    clock.advance(450);
    EXPECT_GT(effect->content->x(), 100) << "travelling on, after the back ease-in's pull back";
    EXPECT_LT(effect->content->y(), 100);
    clock.advance(200);
    EXPECT_EQ(effect->parent(), nullptr);
}

// The second call comes at 800 ms, so the exit is due at 1800 ms instead of 1000 ms. At 1600 ms
// the content must still stand at full scale, and at 2400 ms the effect is gone.
TEST_F(EffectLayerTest, ShowingAgainRestartsTheDisplayTime) {
    auto effect = std::make_shared<TestEffect>(BaseEffect::SCALE_INCREASE);
    layer->addChild(effect);
    effect->effectShow(1);
    clock.advance(800);
    effect->effectShow(1);
    clock.advance(800);
    EXPECT_NEAR(effect->content->scaleX(), 1, 1e-9) << "no exit 1 s after the first call";
    clock.advance(200 + 600);
    EXPECT_EQ(effect->parent(), nullptr);
}

TEST_F(EffectLayerTest, TakenOffTheDisplayEarlyPlaysNoExit) {
    auto effect = std::make_shared<TestEffect>(BaseEffect::SCALE_INCREASE);
    layer->addChild(effect);
    effect->effectShow(1);
    clock.advance(100);
    layer->removeChild(effect);
    EXPECT_DOUBLE_EQ(effect->content->scaleX(), 1) << "the entrance jumps to its end";
    // The holder is not on the stage. The effect thus has a parent again without being displayed,
    // and an exit that still ran would remove it from the holder.
    auto holder = std::make_shared<qor::Sprite>();
    holder->addChild(effect);  // off the display
    clock.advance(3000);
    EXPECT_DOUBLE_EQ(effect->content->scaleX(), 1) << "no exit off the display";
    EXPECT_EQ(effect->parent(), holder.get());

    // Removed during its exit: the exit ends at once and it does not remove itself later.
    auto leaving = std::make_shared<TestEffect>(BaseEffect::SCALE_INCREASE);
    layer->addChild(leaving);
    // Half a second is shorter than the entrance. At 700 ms the exit has begun but is not over, so
    // the scale of 0 checked after the removal can only come from the jump to its end.
    leaving->effectShow(0.5);
    clock.advance(600);
    clock.advance(100);
    layer->removeChild(leaving);
    EXPECT_DOUBLE_EQ(leaving->content->scaleX(), 0);
    holder->addChild(leaving);
    clock.advance(1000);
    EXPECT_EQ(leaving->parent(), holder.get());
}

// Five effects side by side would expose a loop that skips a child each time a removal shifts the
// rest down. The plain sprite shows that other children stay.
TEST_F(EffectLayerTest, RemoveAllEffectRemovesEveryEffectOnly) {
    std::vector<std::shared_ptr<TestEffect>> effects;
    for (int i = 0; i < 5; ++i) {
        effects.push_back(std::make_shared<TestEffect>(BaseEffect::SCALE_INCREASE));
        layer->addChild(effects.back());
    }
    auto other = std::make_shared<qor::Sprite>();
    layer->addChild(other);
    layer->removeAllEffect();
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->getChildAt(0), other);

    layer->addChild(effects[0]);
    stage->removeChild(layer);
    layer->removeAllEffect();
    EXPECT_EQ(layer->numChildren(), 2) << "nothing happens off the display";
}

// Asking for the win effect leaves one log line and adds no child.
TEST_F(EffectLayerTest, AddEffectHasNoEffectClassToShow) {
    layer->addEffect(EffectLayer::WIN_EFFECT, {320, 480}, 2);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(logCount("winEffect"), 1);
}

}  // namespace
