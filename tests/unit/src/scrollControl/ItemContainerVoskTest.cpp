// The paged container: a 500-unit-wide viewport at (40, 200) of ten pages, swiped with scripted
// pointer sequences and stepped frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "scrollControl/ItemContainerVosk.h"

namespace {

constexpr double kW = 500;

// Ten pages in a container whose parent sits at (40, 200). The stage point (290, 400) used for
// most presses is therefore (250, 200) within the container, the middle of a 500 x 400 page at
// home.
class ItemContainerVoskTest : public ListFixture {
  protected:
    void SetUp() override {
        ListFixture::SetUp();
        screen = std::make_shared<qor::Sprite>();
        screen->setPosition(40, 200);
        stage->addChild(screen);
        bag = std::make_shared<ItemContainerVosk>();
        // The index is recorded at the moment of the event, so "next@0" shows that the listener
        // ran before the index moved on.
        subs.push_back(bag->addEventListener(ItemContainerVosk::MOVE_NEXT, [this](qor::Event&) {
            events.push_back("next@" + std::to_string(bag->currentIndex));
        }));
        subs.push_back(bag->addEventListener(ItemContainerVosk::MOVE_PREVIOUS, [this](qor::Event&) {
            events.push_back("previous@" + std::to_string(bag->currentIndex));
        }));
        screen->addChild(bag);
        // The block passed here gives the container its page width of 500, which the quarter-width
        // threshold and the places of the neighbours are measured by.
        bag->setData(listtest::block(kW, 400));
        for (int i = 0; i < 10; ++i) pages.push_back(listtest::block(kW, 400, 0x203040 + i));
        bag->setViewList(pages);
    }
    // Presses on the page shown, pulls it dx sideways and lets go.
    void swipe(double dx) {
        press(290, 400);
        move(290 + dx, 400);
        release(290 + dx, 400);
    }
    // Page x positions frame by frame until the slide ends.
    std::vector<double> slide(int index) {
        std::vector<double> xs;
        // The limit of 100 frames ends a slide that would never finish. If nothing is sliding, the
        // result is empty.
        for (int i = 0; i < 100 && bag->isSliding(); ++i) {
            frame();
            xs.push_back(pages[index]->x());
        }
        return xs;
    }
    std::vector<int> attachedPages() const {
        std::vector<int> out;
        // Pages far from the current one have no parent in the item container, so comparing
        // parents finds just those that are attached.
        for (int i = 0; i < 10; ++i)
            if (pages[i]->parent() == bag->itemContainer().get()) out.push_back(i);
        return out;
    }

    std::shared_ptr<qor::Sprite> screen;
    std::shared_ptr<ItemContainerVosk> bag;
    std::vector<ItemContainerVosk::Page> pages;
    std::vector<std::string> events;
};

TEST_F(ItemContainerVoskTest, WritingThePagesShowsTheFirstWithTheSecondBesideIt) {
    EXPECT_EQ(bag->itemContainer()->parent(), bag.get());
    EXPECT_DOUBLE_EQ(bag->itemContainerWidth(), kW);
    EXPECT_DOUBLE_EQ(pages[0]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[1]->x(), kW);
    EXPECT_EQ(attachedPages(), (std::vector<int>{0, 1}));
    EXPECT_EQ(bag->itemContainer()->getChildIndex(pages[1].get()),
              bag->itemContainer()->getChildIndex(pages[0].get()) + 1);
    EXPECT_EQ(bag->currentIndex, 0);
    // Page numbers given to moveToPage count from 1, while currentIndex and the pages vector count
    // from 0: page 1 is index 0. Asking for the page already shown changes nothing.
    bag->moveToPage(1, true);
    EXPECT_EQ(attachedPages(), (std::vector<int>{0, 1}));
}

TEST_F(ItemContainerVoskTest, JumpingToAPagePlacesItAndItsNeighboursWithoutEvents) {
    bag->moveToPage(5, true);
    EXPECT_EQ(bag->currentIndex, 4);
    EXPECT_DOUBLE_EQ(pages[4]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[3]->x(), -kW);
    EXPECT_DOUBLE_EQ(pages[5]->x(), kW);
    EXPECT_EQ(attachedPages(), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(events.empty());
    bag->moveToPage(2, true);
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[2]->x(), kW);
    EXPECT_DOUBLE_EQ(pages[0]->x(), -kW);
    // With ten pages, 11 is out of range, and the index stays at 1 from the jump to page 2.
    bag->moveToPage(11, true);
    EXPECT_EQ(bag->currentIndex, 1) << "a page that does not exist is refused";
}

TEST_F(ItemContainerVoskTest, AJumpThatIsNotImmediateGlidesOverTheMovingTime) {
    bag->moveToPage(3);
    EXPECT_EQ(bag->currentIndex, 2) << "the index moves at once";
    // Page 3 is two places away from the first page but starts the glide only one width to the
    // right.
    EXPECT_DOUBLE_EQ(pages[2]->x(), kW);
    loop.advance(100);
    EXPECT_GT(pages[2]->x(), 0);
    EXPECT_LT(pages[2]->x(), kW);
    // This makes 250 ms on the manual clock, by which time the glide has ended and the page before
    // stands one width to the left.
    loop.advance(150);
    EXPECT_DOUBLE_EQ(pages[2]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[1]->x(), -kW);
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemContainerVoskTest, PastAQuarterWidthTheNextPageSlidesInFasterEachFrame) {
    // A pull of -126, one unit past the quarter width of 125.
    swipe(-kW / 4 - 1);
    EXPECT_EQ(events, (std::vector<std::string>{"next@0"}))
        << "raised at the release, before the index moves";
    EXPECT_EQ(bag->currentIndex, 1);
    EXPECT_TRUE(bag->isMoving);
    auto xs = slide(0);
    ASSERT_GE(xs.size(), 3u);
    // The slide goes on from where the finger let go, at -126, with steps of 40, 43 and 46, three
    // units longer each frame: -166, -209, -255.
    EXPECT_DOUBLE_EQ(xs[0], -126 - 40);
    EXPECT_DOUBLE_EQ(xs[1], -126 - 40 - 43);
    EXPECT_DOUBLE_EQ(xs[2], -126 - 40 - 43 - 46);
    EXPECT_DOUBLE_EQ(xs.back(), -kW) << "the last frame puts the pages exactly in place";
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
    EXPECT_FALSE(bag->isMoving);
    // Once index 1 is home, page 2 has been attached as its new right-hand neighbour.
    EXPECT_EQ(attachedPages(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ItemContainerVoskTest, ExactlyAQuarterWidthReturnsHome) {
    // At exactly -125 the threshold is reached but not passed, so the page goes back and no event
    // is raised.
    swipe(-kW / 4);
    EXPECT_TRUE(events.empty());
    slide(0);
    EXPECT_EQ(bag->currentIndex, 0);
    EXPECT_DOUBLE_EQ(pages[0]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[1]->x(), kW);
}

TEST_F(ItemContainerVoskTest, SwipingBackRaisesPreviousAndSlidesRight) {
    bag->moveToPage(3, true);
    swipe(kW / 4 + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"previous@2"}));
    EXPECT_EQ(bag->currentIndex, 1);
    // The mirror of the forward slide: from 126 the old page moves right by 40 to 166, and ends at
    // one full width.
    auto xs = slide(2);
    EXPECT_DOUBLE_EQ(xs[0], 126 + 40);
    EXPECT_DOUBLE_EQ(xs.back(), kW);
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
    EXPECT_EQ(attachedPages(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ItemContainerVoskTest, TheEndPagesCannotBePulledPastAQuarterOutwards) {
    press(290, 400);
    move(290 + 300, 400);
    // The pull of 300 is held at 125. That is not past the threshold, so letting go at an end page
    // can raise no event.
    EXPECT_DOUBLE_EQ(pages[0]->x(), kW / 4);
    release(590, 400);
    EXPECT_TRUE(events.empty());
    slide(0);
    EXPECT_DOUBLE_EQ(pages[0]->x(), 0);

    bag->moveToPage(10, true);
    press(290, 400);
    move(290 - 300, 400);
    EXPECT_DOUBLE_EQ(pages[9]->x(), -kW / 4);
    release(-10, 400);
    EXPECT_TRUE(events.empty());
    slide(9);
    EXPECT_DOUBLE_EQ(pages[9]->x(), 0);
    EXPECT_EQ(bag->currentIndex, 9);
}

TEST_F(ItemContainerVoskTest, AReleaseNearHomeIsATap) {
    // The border is 3 units in either direction: 2 and -2.5 count as taps and start no motion,
    // while 3 and -3 start the way home.
    struct Case {
        double dx;
        bool moving;
    } cases[] = {{0, false}, {2, false}, {-2.5, false}, {3, true}, {-3, true}, {60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // An immediate jump puts page 4, index 3, back at 0, so no case inherits the place left by
        // the one before.
        bag->moveToPage(4, true);
        swipe(c.dx);
        EXPECT_EQ(bag->isMoving, c.moving);
        slide(3);
        EXPECT_FALSE(bag->isMoving);
        EXPECT_DOUBLE_EQ(pages[3]->x(), 0);
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(ItemContainerVoskTest, ReturnHomeSlidesLeftWhenAPageFollows) {
    bag->moveToPage(4, true);
    swipe(100);
    // From 100 the steps of 40 and 43 give 60 and 17. The third step of 46 would pass home at -29,
    // so the page is put at 0.
    EXPECT_EQ(slide(3), (std::vector<double>{60, 17, 0})) << "put home on the third frame";
    EXPECT_DOUBLE_EQ(pages[4]->x(), kW);
    EXPECT_DOUBLE_EQ(pages[2]->x(), -kW) << "the page before comes back to its place as well";

    swipe(-50);
    // The slide home runs left because a page follows. A page at -50 is already past home in that
    // direction, so the first frame places it.
    EXPECT_EQ(slide(3), (std::vector<double>{0})) << "left of home, put home on the first frame";
}

TEST_F(ItemContainerVoskTest, TheLastPageSlidesRightOnItsWayHome) {
    bag->moveToPage(10, true);
    swipe(-100);
    // No page follows index 9, so the direction is reversed: -100 + 40 = -60, then + 43 = -17, and
    // the next 46 would pass 0.
    EXPECT_EQ(slide(9), (std::vector<double>{-60, -17, 0}));
    EXPECT_DOUBLE_EQ(pages[8]->x(), -kW);
}

TEST_F(ItemContainerVoskTest, APressDuringASlideFinishesItFirst) {
    swipe(-200);
    frame();
    // After one frame page 0 is at -240 and page 1 at 260, which is 300 on the stage, so a press
    // at 400 lands on page 1.
    press(400, 400);  // on page 1, still sliding in
    EXPECT_FALSE(bag->isSliding());
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
    EXPECT_DOUBLE_EQ(pages[0]->x(), -kW);
    move(300, 400);
    // The drag is measured from the finished place and not from the point where the slide was cut
    // short: 300 - 400 = -100.
    EXPECT_DOUBLE_EQ(pages[1]->x(), -100);
    release(300, 400);
    slide(1);
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
}

TEST_F(ItemContainerVoskTest, LeavingTheStageLetsGoOfTheHeldPage) {
    press(290, 400);
    move(250, 400);
    screen->removeChild(bag);
    EXPECT_FALSE(bag->isHeld());
    // The page had been pulled from 290 to 250, so it stays at -40; these later pointer events
    // must not reach it.
    move(100, 400);
    release(100, 400);
    EXPECT_DOUBLE_EQ(pages[0]->x(), -40);
    EXPECT_FALSE(bag->isMoving);
    screen->addChild(bag);
    swipe(-200);
    EXPECT_EQ(events.size(), 1u) << "back on stage, swipes work again";
}

TEST_F(ItemContainerVoskTest, ARefreshFromInsideTheEventIsSafe) {
    // This listener runs inside the release, and takes out and rewrites the very pages the release
    // is working on. The index must end at 1, the page chosen here, and not one further.
    auto sub = bag->addEventListener(ItemContainerVosk::MOVE_NEXT, [this](qor::Event&) {
        bag->removeAll();
        bag->setViewList(pages);
        bag->moveToPage(2, true);
    });
    swipe(-200);
    slide(1);
    EXPECT_EQ(bag->currentIndex, 1);
    EXPECT_DOUBLE_EQ(pages[1]->x(), 0);
    EXPECT_FALSE(bag->isMoving);
}

TEST_F(ItemContainerVoskTest, RemoveAllDetachesOnlyThePages) {
    auto decoration = std::make_shared<qor::Sprite>();
    bag->itemContainer()->addChild(decoration);
    bag->moveToPage(3, true);
    bag->removeAll();
    EXPECT_TRUE(attachedPages().empty());
    EXPECT_EQ(decoration->parent(), bag->itemContainer().get());
    // Removing the pages does not reset the index, which is still 2 from the jump to page 3.
    EXPECT_EQ(bag->currentIndex, 2);
}

}  // namespace
