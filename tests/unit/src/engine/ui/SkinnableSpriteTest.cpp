// Skins made from a class, parts bound by name, states on clip skins, size through the skin, and
// the automatic skin that comes and goes with the stage.
#include <memory>
#include <string>
#include <vector>

#include "../../view/ArtFixture.h"
#include "engine/ui/SkinnableSprite.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"

namespace {

// A component with two parts that records what it hears.
class Panel : public SkinnableSprite {
  public:
    // Part events in the order they came, "+name" for added and "-name" for removed, so tests can
    // check the sequence as well as the set.
    std::vector<std::string> heard;
    int commits = 0;

  protected:
    // Declaring a part does not require it: a skin without an icon is still accepted, and that
    // part stays null.
    void initSkinParts() override {
        declareSkinPart("title");
        declareSkinPart("icon");
    }
    void partAdded(const std::string& name, const std::shared_ptr<qor::DisplayObject>&) override {
        heard.push_back("+" + name);
    }
    void partRemoved(const std::string& name, const std::shared_ptr<qor::DisplayObject>&) override {
        heard.push_back("-" + name);
    }
    void commitProperties() override {
        // The base step has to keep running; the override only adds the count.
        SkinnableSprite::commitProperties();
        ++commits;
    }
};

// The frame labels are the state names, so "up" is frame 1 and "down" is frame 2. Both frames hold
// the same title sprite, which keeps the part's identity across states, and its 120 x 30 rectangle
// gives the skin its size.
std::shared_ptr<qor::MovieClip> stateClip() {
    auto clip = std::make_shared<qor::MovieClip>();
    auto title = std::make_shared<qor::Sprite>();
    title->setName("title");
    title->graphics().beginFill(0xFFFFFF);
    title->graphics().drawRect(0, 0, 120, 30);
    clip->addFrame(std::vector<std::shared_ptr<qor::DisplayObject>>{title}, "up");
    clip->addFrame(std::vector<std::shared_ptr<qor::DisplayObject>>{title}, "down");
    return clip;
}

class SkinnableSpriteTest : public ArtFixture {
  protected:
    void SetUp() override {
        ArtFixture::SetUp();
        // The factory builds a new clip on each call, so two skins of the same class share no
        // parts.
        define("_PanelSkin", [] { return stateClip(); });
    }
    // The stage is given a pointer to this loop, so the loop must be declared first and destroyed
    // last.
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
    std::shared_ptr<Panel> panel = std::make_shared<Panel>();
};

TEST_F(SkinnableSpriteTest, ASkinClassMakesTheSkinAndBindsThePartsItHas) {
    EXPECT_TRUE(std::isnan(panel->width())) << "no skin, no size";
    panel->setSkinClass(SkinnableSprite::artClass("_PanelSkin"));
    ASSERT_TRUE(panel->skin());
    EXPECT_EQ(panel->skin()->parent(), panel.get());
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"+title"})) << "the skin has no icon";
    ASSERT_TRUE(panel->skinPart("title"));
    EXPECT_EQ(panel->skinPart("icon"), nullptr);
    EXPECT_DOUBLE_EQ(panel->width(), 120);
    panel->setWidth(240);
    EXPECT_DOUBLE_EQ(panel->width(), 240);

    auto first = panel->skin();
    // Setting the same class again still makes a new skin. The old title is reported removed
    // before the new one is reported added.
    panel->setSkinClass(SkinnableSprite::artClass("_PanelSkin"));
    EXPECT_EQ(first->parent(), nullptr) << "the old skin leaves the display";
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"+title", "-title", "+title"}));
}

TEST_F(SkinnableSpriteTest, ASkinClassThatMakesNothingIsReported) {
    // No art is defined under this name, so the panel stays without a skin and logs the error
    // once.
    panel->setSkinClass(SkinnableSprite::artClass("_Missing"));
    EXPECT_EQ(panel->skin(), nullptr);
    EXPECT_EQ(logCount(SkinnableSprite::SKIN_ERROR), 1);
}

TEST_F(SkinnableSpriteTest, StatesMoveAClipSkinOnlyWhenTheyChange) {
    panel->setSkinClass(SkinnableSprite::artClass("_PanelSkin"));
    auto clip = std::dynamic_pointer_cast<qor::MovieClip>(panel->skin());
    ASSERT_TRUE(clip);
    panel->setCurrentState("down");
    EXPECT_EQ(clip->currentFrame(), 2);
    // Moves the clip without the panel knowing, so applying the state again would show up as frame
    // 2.
    clip->gotoAndStop(1);
    panel->setCurrentState("down");
    EXPECT_EQ(clip->currentFrame(), 1) << "the same state again does not move the skin";
    clip->gotoAndStop(1);
    // Unlike repeating setCurrentState, this has the unchanged state applied again: the clip was
    // just put on frame 1 and ends on frame 2.
    panel->invalidateSkinState();
    // Two requests before a frame merge into one commit.
    panel->invalidateProperties();
    panel->invalidateProperties();
    stage->addChild(panel);
    stage->tickFrame();
    // The second frame shows that the request was used up by the first and does not repeat.
    stage->tickFrame();
    EXPECT_EQ(panel->commits, 1) << "one commit per request, on the next frame";
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(SkinnableSpriteTest, InvalidateSkinPartsFollowsTheSkin) {
    panel->setSkinClass(SkinnableSprite::artClass("_PanelSkin"));
    auto icon = std::make_shared<qor::Sprite>();
    icon->setName("icon");
    panel->skin()->addChild(icon);
    // The skin's children change behind the panel's back, so its bound parts are out of date until
    // invalidateSkinParts looks them up again.
    panel->skin()->removeChild(panel->skin()->getChildByName("title"));
    // Drops the "+title" from the first binding, leaving only what the new lookup reports.
    panel->heard.clear();
    panel->invalidateSkinParts();
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"-title", "+icon"}));
    EXPECT_EQ(panel->skinPart("icon"), icon);
}

TEST_F(SkinnableSpriteTest, EnabledDecidesWhetherThePointerReachesIt) {
    panel->setEnabled(false);
    // Both flags must go off: mouseEnabled covers the panel itself, mouseChildren the skin inside
    // it.
    EXPECT_FALSE(panel->mouseEnabled());
    EXPECT_FALSE(panel->mouseChildren());
    panel->setEnabled(true);
    EXPECT_TRUE(panel->mouseChildren());
}

TEST_F(SkinnableSpriteTest, TheAutomaticSkinComesWithTheStageAndGoesWithIt) {
    auto bare = std::make_shared<Panel>();
    bare->setAutoDestroySkin(true);
    stage->addChild(bare);
    EXPECT_EQ(bare->skin(), nullptr) << "no class, no skin";

    // The class is set off stage (which makes a skin); drop that skin, then arrive.
    panel->setSkinClass(SkinnableSprite::artClass("_PanelSkin"));
    // The skin has to be detached while the panel still refers to it, as skin() gives null after
    // the next line.
    panel->skin()->removeFromParent();
    panel->setSkin(nullptr);
    panel->setAutoDestroySkin(true);
    stage->addChild(panel);
    ASSERT_TRUE(panel->skin()) << "arriving without a skin makes one";
    EXPECT_EQ(panel->skin()->parent(), panel.get());
    EXPECT_TRUE(panel->skinPart("title"));
    // Keeps the skin alive past the removal, so its detachment can be checked.
    auto skin = panel->skin();
    // Leaving the stage detaches the skin, clears it and unbinds its parts.
    stage->removeChild(panel);
    EXPECT_EQ(panel->skin(), nullptr);
    EXPECT_EQ(skin->parent(), nullptr);
    EXPECT_EQ(panel->skinPart("title"), nullptr);
    stage->addChild(panel);
    EXPECT_EQ(panel->skin(), nullptr) << "leaving the stage also ended the automatic skin";
}

}  // namespace
