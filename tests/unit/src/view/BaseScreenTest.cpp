// The screen, board and view bases: art by class name, teardown rules and the one-time
// leave-the-stage notice.
#include <memory>

#include "ArtFixture.h"
#include "platform/display/Stage.h"
#include "platform/display/MouseEvent.h"
#include "tests_support/ManualLoop.h"
#include "view/BaseBoard.h"
#include "view/BaseScreen.h"
#include "view/BaseView.h"
#include "view/screen/Background.h"

namespace {

// Makes the protected side of BaseScreen visible to the tests: close() is made public and each
// leave-the-stage notice is counted. The art name is a parameter so that a test can ask for art
// that does not exist.
class CountingScreen : public BaseScreen {
public:
    explicit CountingScreen(const std::string& art = "_TestScreen") { addContent(art); }
    int removedCount = 0;
    using BaseScreen::close;

protected:
    void onScreenRemovedFromStage() override {
        // The base handler runs first, so the count rises only after the normal handling is done.
        BaseScreen::onScreenRemovedFromStage();
        ++removedCount;
    }
};

class TestBoard : public BaseBoard {
public:
    TestBoard() { addContent("_TestScreen"); }
    using BaseBoard::getUI;
};

class TestView : public BaseView {
public:
    TestView() { addContent("_TestScreen"); }
    std::shared_ptr<qor::DisplayObjectContainer> art() const { return content; }
};

class BaseScreenTest : public ArtFixture {
protected:
    void SetUp() override {
        ArtFixture::SetUp();
        // Builders are looked up by name when art is created, so they must be defined before a
        // test constructs a screen, a board or a view.
        defineSprite("_TestScreen", {"closeButton", "title"});
        defineSprite("_Background", {});
    }
    // The stage is given a pointer to this loop. Members are destroyed in reverse order, so
    // declaring the loop first keeps it alive for as long as the fixture holds the stage.
    ManualLoop loop;
    std::shared_ptr<qor::Stage> stage = std::make_shared<qor::Stage>(640, 960, 30, &loop.loop);
};

TEST_F(BaseScreenTest, ContentIsTheArtInstanceAddedAsChild) {
    auto screen = std::make_shared<CountingScreen>();
    ASSERT_TRUE(screen->content);
    EXPECT_EQ(screen->content->parent(), screen.get());
    EXPECT_TRUE(screen->content->getChildByName("closeButton"));
    // created counts how often the builder ran, so 1 shows that constructing the screen made a
    // single art instance.
    EXPECT_EQ(created["_TestScreen"], 1);

    auto view = std::make_shared<TestView>();
    EXPECT_EQ(view->art()->parent(), view.get());

    auto background = std::make_shared<Background>();
    EXPECT_EQ(created["_Background"], 1);
    EXPECT_EQ(background->numChildren(), 1);
}

TEST_F(BaseScreenTest, MissingArtGivesEmptyContainerAndOneLogLine) {
    auto screen = std::make_shared<CountingScreen>("_NoSuchArt");
    ASSERT_TRUE(screen->content);
    EXPECT_EQ(screen->content->numChildren(), 0);
    EXPECT_EQ(screen->content->parent(), screen.get());
    EXPECT_EQ(logCount("_NoSuchArt"), 1);
}

TEST_F(BaseScreenTest, DestroyAndKillRules) {
    struct Case {
        const char* what;
        bool board;
        bool withParent;
        bool useKill;
        bool expectContentKept;
        bool expectParentKept;
    };
    // destroy() detaches a screen's art and takes the screen off its parent, but on a board it
    // leaves both in place. kill() does the full removal for both kinds, and it must also work
    // when there is no parent.
    const Case cases[] = {
        {"screen destroy", false, true, false, false, false},
        {"screen kill", false, true, true, false, false},
        {"screen kill without parent", false, false, true, false, false},
        {"board destroy does nothing", true, true, false, true, true},
        {"board kill still removes", true, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = std::make_shared<qor::Sprite>();
        std::shared_ptr<BaseScreen> screen;
        if (c.board) screen = std::make_shared<TestBoard>();
        else screen = std::make_shared<CountingScreen>();
        if (c.withParent) parent->addChild(screen);
        // Keeping a reference to the art lets the checks below compare the same object before and
        // after the teardown.
        auto art = screen->content;
        if (c.useKill) screen->kill();
        else screen->destroy();
        EXPECT_EQ(art->parent() == screen.get(), c.expectContentKept);
        EXPECT_EQ(screen->content, art) << "the reference is kept";
        if (c.withParent) {
            EXPECT_EQ(screen->parent() == parent.get(), c.expectParentKept);
        }
        // Teardown unhooks the art from the screen but does not take it apart: its named children
        // can still be reached through content.
        EXPECT_EQ(screen->content->getChildByName("title") != nullptr, true);
    }
}

TEST_F(BaseScreenTest, LeavingTheStageNotifiesOnceOnly) {
    auto layer = std::make_shared<qor::Sprite>();
    stage->addChild(layer);
    auto screen = std::make_shared<CountingScreen>();
    layer->addChild(screen);
    EXPECT_EQ(screen->removedCount, 0);

    layer->removeChild(screen);
    EXPECT_EQ(screen->removedCount, 1);
    // Going back on the stage does not arm the notice again, so the second removal leaves the
    // count at 1.
    layer->addChild(screen);
    layer->removeChild(screen);
    EXPECT_EQ(screen->removedCount, 1);

    // A screen inside a subtree that leaves also counts, once; its art leaving does not count.
    auto nested = std::make_shared<CountingScreen>();
    layer->addChild(nested);
    // Only the art leaves here while the screen stays on the stage, so the screen must not take
    // its child's removal for its own.
    nested->removeChild(nested->content);
    EXPECT_EQ(nested->removedCount, 0);
    // The nested screen stays a child of layer; it is notified because its ancestor leaves the
    // stage.
    stage->removeChild(layer);
    EXPECT_EQ(nested->removedCount, 1);
}

TEST_F(BaseScreenTest, DestroyOnStageRunsTheNoticeOnce) {
    auto screen = std::make_shared<CountingScreen>();
    stage->addChild(screen);
    screen->destroy();
    EXPECT_EQ(screen->removedCount, 1);
    EXPECT_EQ(screen->parent(), nullptr);
}

TEST_F(BaseScreenTest, KillFromAClickOnItsOwnArtWhenTheParentHeldTheLastReference) {
    auto screen = std::make_shared<CountingScreen>();
    auto button = screen->content->getChildByName("closeButton");
    // The test sprite has no shape of its own. The filled 50 by 50 rectangle gives the pointer
    // something to hit at (10, 10).
    std::static_pointer_cast<qor::Sprite>(button)->graphics().beginFill(0xFF0000);
    std::static_pointer_cast<qor::Sprite>(button)->graphics().drawRect(0, 0, 50, 50);
    std::weak_ptr<CountingScreen> weak = screen;
    // The listener holds the screen weakly. A shared pointer would form a cycle from screen to art
    // to button to listener and back, and the screen would never expire.
    auto sub = button->addEventListener(qor::MouseEvent::CLICK, [weak](qor::Event&) {
        // The locked pointer keeps the screen alive until kill() returns, even though kill() makes
        // the stage drop the last other reference in the middle of the click.
        if (auto s = weak.lock()) s->kill();
    });
    stage->addChild(screen);
    screen.reset();  // the stage holds the only reference
    stage->pointerDown(10, 10);
    stage->pointerUp(10, 10);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(BaseScreenTest, CloseRaisesOnTheModelStore) {
    int heard = 0;
    auto sub = MainData::getInstance().subscribe(BaseScreen::ON_MIDDLE_SCREEN_CLOSE, [&](qor::Event&) { ++heard; });
    auto screen = std::make_shared<CountingScreen>();
    screen->close();
    EXPECT_EQ(heard, 1);
}

TEST_F(BaseScreenTest, GetUIReturnsAFreeInstanceEachCall) {
    auto board = std::make_shared<TestBoard>();
    auto a = board->getUI("_TestScreen");
    auto b = board->getUI("_TestScreen");
    ASSERT_TRUE(a && b);
    // Two calls give two separate instances without a parent, so the caller must add them where
    // they belong. The board still has one child, the content from its constructor.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(board->numChildren(), 1);
    auto missing = board->getUI("_Absent");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->numChildren(), 0);
    EXPECT_EQ(logCount("_Absent"), 1);
}

TEST_F(BaseScreenTest, MissingPartIsLoggedOncePerClassAndPart) {
    auto screen = std::make_shared<CountingScreen>();
    EXPECT_TRUE(ArtLibrary::part<qor::Sprite>(screen->content, "title", "_TestScreen"));
    // Asking three times for the same absent part of the same class logs one line, so repeated
    // lookups do not flood the log.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ArtLibrary::part<qor::Sprite>(screen->content, "missing", "_TestScreen"));
    EXPECT_EQ(logCount("\"missing\""), 1);
    // A null container is accepted and gives null. The part name is the same but the class
    // differs, so it counts as a new problem and brings the total to 2.
    EXPECT_FALSE(ArtLibrary::part<qor::Sprite>(nullptr, "missing", "_Other"));
    EXPECT_EQ(logCount("\"missing\""), 2);
}

}  // namespace
