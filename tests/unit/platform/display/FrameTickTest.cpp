// Frame ticks reach only the objects that need them (a playing clip, an "enterFrame" listener),
// in tree order, with the same semantics as a walk over the whole tree: the clips' frames first,
// then "enterFrame" on each listener, the stage last; and the stage schedules no tick while
// nothing on it needs one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests_support/ManualLoop.h"

using namespace qor;

namespace {

struct FrameTickTest : ::testing::Test {
    ManualLoop ml;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(640, 960, 30, &ml.loop);
    std::vector<std::string> log;
    std::vector<Subscription> subs;

    std::shared_ptr<Sprite> sprite(const std::string& name, DisplayObjectContainer& parent) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        parent.addChild(s);
        return s;
    }
    std::shared_ptr<MovieClip> clip(const std::string& name, int frames, bool playing) {
        auto c = std::make_shared<MovieClip>();
        c->setName(name);
        for (int i = 0; i < frames; ++i) c->addFrame(std::vector<std::shared_ptr<DisplayObject>>{});
        if (!playing) c->stop();
        return c;
    }
    void listen(DisplayObject& o, std::function<void()> extra = {}) {
        subs.push_back(o.addEventListener(DisplayEvent::ENTER_FRAME, [this, &o, extra](Event&) {
            log.push_back(o.name());
            if (extra) extra();
        }));
    }
    // Runs one scheduled tick (one frame of 1000/30 ms).
    void oneFrame() { ml.advance(34); }
};

TEST_F(FrameTickTest, NothingToTickSchedulesNothing) {
    auto a = sprite("a", *stage);
    auto stopped = clip("stopped", 3, false);
    a->addChild(stopped);
    auto single = clip("single", 1, true);  // a playing clip of one frame has nothing to play
    a->addChild(single);
    ml.advance(100);  // the clips' first tick (their first frame's script time) passes
    EXPECT_FALSE(stage->needsFrameTicks());
    EXPECT_EQ(ml.loop.pendingTimers(), 0u) << "an idle stage must not wake the loop";
    const uint64_t frames = stage->frameCount();
    ml.advance(1000);
    EXPECT_EQ(stage->frameCount(), frames);
}

TEST_F(FrameTickTest, ClipsThatStartPlayingTickAndStoppedOnesDoNot) {
    auto c = clip("c", 4, false);
    stage->addChild(c);
    ml.advance(100);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(ml.loop.pendingTimers(), 0u);

    c->play();
    EXPECT_TRUE(stage->needsFrameTicks());
    oneFrame();
    EXPECT_EQ(c->currentFrame(), 2);
    oneFrame();
    EXPECT_EQ(c->currentFrame(), 3);

    c->stop();
    EXPECT_EQ(ml.loop.pendingTimers(), 0u) << "the last playing clip stopped: the tick is cancelled";
    ml.advance(500);
    EXPECT_EQ(c->currentFrame(), 3);

    c->gotoAndPlay(1);
    ml.advance(1000 * 4 / 30 + 1);
    EXPECT_EQ(c->currentFrame(), 1) << "four frames of a four-frame loop come back to the first";
}

TEST_F(FrameTickTest, TicksResumeOnTheFrameTimesTheyKept) {
    auto c = clip("c", 10, false);
    stage->addChild(c);
    ml.advance(50);  // frame times are 33.3, 66.7, 100, ... from the stage's start
    c->play();
    ml.advance(16);  // t = 66: not yet
    EXPECT_EQ(c->currentFrame(), 1);
    ml.advance(1);  // t = 67: the frame time kept from the start
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(FrameTickTest, EnterFrameFollowsTreeOrderAfterTheClipsAndTheStageComesLast) {
    auto top = sprite("top", *stage);
    auto deep = sprite("deep", *top);
    auto second = sprite("second", *stage);
    // Registered in an order unlike the tree's.
    listen(*second);
    listen(*stage);
    listen(*deep);
    listen(*top);
    auto c = clip("clip", 3, true);
    c->addFrameScript(2, [this] { log.push_back("clip frame 2"); });
    second->addChild(c);
    oneFrame();  // the clip's first tick shows its first frame
    log.clear();
    oneFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"clip frame 2", "top", "deep", "second", ""}));
}

TEST_F(FrameTickTest, ListenersAddedDuringATick) {
    // A listener added while the clips advance is heard in the same tick; one added during the
    // "enterFrame" pass is heard in this tick when its object comes later in the tree, and in the
    // next one when its object has had its turn (or is the one raising).
    struct Case {
        const char* name;
        int addedOn;  // 0: the clip's frame script, 1: first's listener, 2: second's listener
        const char* target;
        std::vector<std::string> firstTick;
    };
    const Case cases[] = {
        {"from a frame script, on an object after the clip", 0, "third", {"first", "second", "third"}},
        {"from a frame script, on an object before the clip", 0, "zero", {"zero", "first", "second"}},
        {"from a listener, on a later object", 1, "third", {"first", "second", "third"}},
        {"from a listener, on an earlier object", 2, "zero", {"first", "second"}},
        {"from a listener, on itself", 1, "first", {"first", "second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        subs.clear();
        log.clear();
        auto zero = sprite("zero", *stage);
        auto first = sprite("first", *stage);
        auto holder = sprite("holder", *stage);
        auto second = sprite("second", *stage);
        auto third = sprite("third", *stage);
        std::shared_ptr<DisplayObject> target = stage->findByPath(c.target);
        bool added = false;
        auto addOnce = [&] {
            if (added) return;
            added = true;
            listen(*target);
        };
        auto tickClip = clip("clip", 3, true);
        holder->addChild(tickClip);
        oneFrame();  // first tick of the clip
        if (c.addedOn == 0) tickClip->addFrameScript(2, addOnce);
        listen(*first, c.addedOn == 1 ? std::function<void()>(addOnce) : nullptr);
        listen(*second, c.addedOn == 2 ? std::function<void()>(addOnce) : nullptr);
        oneFrame();
        EXPECT_EQ(log, c.firstTick);
        log.clear();
        oneFrame();
        EXPECT_EQ(log.size(), 3u) << "every listener is heard on the next tick";
    }
}

TEST_F(FrameTickTest, AClipStartedByAnEarlierClipsScriptAdvancesInTheSameTick) {
    auto starter = clip("starter", 3, true);
    auto later = clip("later", 5, false);
    stage->addChild(starter);
    stage->addChild(later);
    oneFrame();
    starter->addFrameScript(2, [&] { later->play(); });
    oneFrame();
    EXPECT_EQ(later->currentFrame(), 2);
}

TEST_F(FrameTickTest, ObjectsLeavingTheStageStopGettingTicks) {
    auto a = sprite("a", *stage);
    auto b = sprite("b", *stage);
    listen(*a, [&] { stage->removeChild(b); });  // b leaves during the tick, before its turn
    listen(*b);
    oneFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    stage->removeChild(a);
    EXPECT_EQ(ml.loop.pendingTimers(), 0u) << "nothing on stage listens any more";
    ml.advance(500);
    EXPECT_EQ(log.size(), 1u);

    // Back on stage, the listeners it kept are heard again; a listener ended later is not.
    stage->addChild(b);
    oneFrame();
    EXPECT_EQ(log.back(), "b");
    subs.clear();
    log.clear();
    ml.advance(500);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ml.loop.pendingTimers(), 0u) << "an ended listener leaves the tick list by the next tick";
}

TEST_F(FrameTickTest, AClipOffStageKeepsItsFrameAndAScriptAddedBeforeItsFirstTickRuns) {
    auto c = clip("c", 3, true);
    ml.advance(200);
    EXPECT_EQ(c->currentFrame(), 1);
    int ran = 0;
    c->addFrameScript(1, [&] { ++ran; });
    stage->addChild(c);
    oneFrame();
    EXPECT_EQ(ran, 1) << "the first frame's script runs on the clip's first tick on stage";
    EXPECT_EQ(c->currentFrame(), 1);
    oneFrame();
    EXPECT_EQ(c->currentFrame(), 2);
}

}  // namespace
