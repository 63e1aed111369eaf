// The touch list: scripted pointer sequences on the manual clock with frames stepped by hand. The
// viewport is 400 x 600 at (20, 100); the thumb's track is 580 long from y 5 (T0).
#include <cmath>
#include <memory>

#include "ListFixture.h"
#include "scrollControl/ScrollBarVosk.h"
#include "scrollControl/ScrollViewVosk.h"

namespace {

constexpr double kH = 600;

// One list on stage, with its viewport handed over in SetUp. Tests add rows, send pointer events,
// and move two clocks separately: loop.advance() drives pointer samples and fades, frame() drives
// dragging and gliding. With content of height C the offset runs from 0 down to 600 - C.
class ScrollViewVoskTest : public ListFixture {
  protected:
    void SetUp() override {
        ListFixture::SetUp();
        art = std::make_shared<qor::Sprite>();
        auto clip = listtest::block(400, kH, 0x101010);
        clip->setName("listArea");
        clip->setPosition(20, 100);
        art->addChild(clip);
        list = std::make_shared<ScrollViewVosk>();
        // The list moves the viewport out of art and into itself, so the clip has to be placed and
        // named beforehand.
        list->setData(clip);
        art->addChild(list);
        stage->addChild(art);
    }
    // Rows stack downwards, so the content height is count * h when the list has no gap.
    void fill(int count, double h = 100) {
        for (int i = 0; i < count; ++i) list->addRow(row(h));
    }
    // A drag of the pointer from y0 that ends dy lower, sampled three times 25 ms apart, released
    // 60 ms after the oldest of those samples: the fling speed is dy / 0.06 / 30 units per frame.
    void fling(double y0, double dy) {
        // For dy = -60 the samples are y0 at 25 ms, y0 - 20 at 50 ms and y0 - 40 at 75 ms, with
        // the release at 85 ms. That is 60 units in 60 ms, or -1000 per second, and at 30 frames a
        // second -33.3 per frame.
        press(200, y0);
        loop.advance(25);  // sample at y0
        move(200, y0 + dy / 3);
        loop.advance(25);
        move(200, y0 + 2 * dy / 3);
        loop.advance(25);
        loop.advance(10);
        release(200, y0 + dy);
    }
    // Frames until the glide ends; returns how many were needed.
    int glide(int limit = 500) {
        // The limit ends a glide that would never stop, and the caller's next check then fails.
        int n = 0;
        while (list->isTicking() && n < limit) frame(), ++n;
        return n;
    }

    std::shared_ptr<qor::Sprite> art;
    std::shared_ptr<ScrollViewVosk> list;
};

TEST_F(ScrollViewVoskTest, SetUpTakesTheViewportAndPlacesTheThumbAtTheRightEdge) {
    EXPECT_EQ(list->container()->parent(), list.get()) << "the viewport moves into the list view";
    EXPECT_DOUBLE_EQ(list->container()->x(), 20);
    ASSERT_TRUE(list->container()->scrollRect());
    EXPECT_DOUBLE_EQ(list->container()->scrollRect()->height, kH);
    EXPECT_DOUBLE_EQ(list->standardHeight(), kH);
    EXPECT_NEAR(list->scrollHeight(), 580, 1e-9) << "H - 10 for the track, less the 10 drawn between the two";
    EXPECT_DOUBLE_EQ(list->scrollChildStartY(), 5);
    // The right edge of the viewport at 420, less the thumb's width of 6 and a margin of 2, gives
    // 412.
    EXPECT_DOUBLE_EQ(list->scroll()->x(), 20 + 400 - 6 - 2);
    EXPECT_DOUBLE_EQ(list->scroll()->y(), 100 + 5);
    EXPECT_FALSE(list->scroll()->visible());
}

TEST_F(ScrollViewVoskTest, ContentThatFitsStartsNoDragAndTheThumbNeverShows) {
    fill(5);  // 500 <= 600
    press(200, 300);
    move(200, 200);
    frame(3);
    EXPECT_DOUBLE_EQ(list->offset(), 0);
    EXPECT_FALSE(list->scroll()->visible());
    EXPECT_FALSE(list->isTicking());
    release(200, 200);
    EXPECT_EQ(releasesOnRows, 1) << "the release is a tap";
}

TEST_F(ScrollViewVoskTest, ADragUnderThreeUnitsIsATapThreeOrMoreIsSwallowed) {
    struct Case {
        double drag;
        int releasesReachingRows;
    } cases[] = {{2, 1}, {2.9, 1}, {3, 0}, {40, 0}, {-3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drag);
        // Each case gets fresh rows, and the count is cleared because the listeners of earlier
        // rows share it.
        list->removeAll();
        fill(20);
        releasesOnRows = 0;
        // Drag down first (towards the top) only from a scrolled place.
        if (c.drag < 0) list->containerChild()->setY(-200);
        const double start = list->offset();
        press(200, 500);
        move(200, 500 - c.drag);
        frame();
        // A finger moving up lowers the offset: a drag of 40 goes from 0 to -40, while -3 from the
        // scrolled place goes from -200 to -197.
        EXPECT_NEAR(list->offset(), start - c.drag, 1e-9) << "the rows follow the finger one to one";
        EXPECT_TRUE(list->scroll()->visible());
        release(200, 500 - c.drag);
        EXPECT_EQ(releasesOnRows, c.releasesReachingRows);
        // Any motion has to end before the next case, since a press that interrupts one is
        // swallowed and would spoil the count.
        glide();
    }
}

TEST_F(ScrollViewVoskTest, ATapThatStopsAGlideIsSwallowedToo) {
    fill(20);
    fling(650, -60);
    EXPECT_EQ(releasesOnRows, 0);
    // At -33.3 per frame the list is far from stopping after two frames, so the press below really
    // does interrupt a glide.
    frame(2);
    ASSERT_TRUE(list->isTicking());
    EXPECT_TRUE(list->isRecentMoving());
    press(200, 400);
    EXPECT_DOUBLE_EQ(list->movingSpeed(), 0) << "a press stops the glide where it is";
    release(200, 400);
    EXPECT_EQ(releasesOnRows, 0);
    glide();
    EXPECT_FALSE(list->isRecentMoving());
    press(200, 400);
    release(200, 400);
    EXPECT_EQ(releasesOnRows, 1) << "once the motion has ended, a tap reaches the row";
}

TEST_F(ScrollViewVoskTest, FlingSpeedFromTheThirdNewestSampleAndFrictionPerFrame) {
    fill(20);
    fling(650, -60);
    // Twenty rows allow offsets down to -1400, and this fling covers only about 600, so neither
    // end interferes with the frames measured below.
    EXPECT_NEAR(list->movingSpeed(), -60 / 0.06 / 30, 1e-9);
    EXPECT_DOUBLE_EQ(list->rub(), -0.96);
    double before = list->offset();
    double expected = list->movingSpeed();
    for (int i = 0; i < 5; ++i) {
        // A frame moves by the full speed first and loses 0.96 afterwards: -33.33, then -32.37,
        // then -31.41.
        frame();
        EXPECT_NEAR(list->offset() - before, expected, 1e-9) << "frame " << i;
        expected += 0.96;
        before = list->offset();
    }
}

TEST_F(ScrollViewVoskTest, AQuickReleaseTakesItsSpeedFromThePress) {
    fill(20);
    press(200, 500);
    loop.advance(40);  // one sample only
    move(200, 460);
    release(200, 460);
    // With fewer than three samples, the press itself is the starting point: -40 units in 40 ms is
    // again -33.3 per frame.
    EXPECT_NEAR(list->movingSpeed(), -40 / 0.04 / 30, 1e-9);
}

TEST_F(ScrollViewVoskTest, AReleaseInThePressMillisecondGivesNoFling) {
    fill(20);
    press(200, 500);
    // The manual clock stands still between press and release, so the elapsed time is 0, and
    // dividing by it would give an infinite speed.
    move(200, 450);
    frame();
    release(200, 450);
    EXPECT_TRUE(std::isfinite(list->movingSpeed()));
    EXPECT_DOUBLE_EQ(list->movingSpeed(), 0);
    EXPECT_EQ(releasesOnRows, 0) << "the 50-unit drag is still swallowed";
    // A single frame is enough to find that there is no speed left and end the motion, with the
    // rows where the finger left them.
    frame();
    EXPECT_FALSE(list->isTicking());
    EXPECT_DOUBLE_EQ(list->offset(), -50);
}

TEST_F(ScrollViewVoskTest, AFlingStopsExactlyAtEitherEndWithoutBounce) {
    fill(10);  // C = 1000, lowest offset H - C = -400
    // At -50 per frame the fling would carry about 1300 units, well past the 400 available, so it
    // must be stopped at the end.
    fling(650, -90);
    const int frames = glide();
    EXPECT_GT(frames, 1);
    EXPECT_DOUBLE_EQ(list->offset(), kH - 1000);
    frame(3);
    EXPECT_DOUBLE_EQ(list->offset(), kH - 1000);
    // The thumb is 600 / 1000 * 580 = 348 long, so its top ends at 5 + 580 - 348 = 237.
    EXPECT_NEAR(list->scrollChildStartY() + list->scrollHeight() - list->scroll()->getHeight(),
                list->scroll()->scrollChild()->y(), 1e-9)
        << "the thumb ends at the end of its track";

    fling(200, 90);
    glide();
    EXPECT_DOUBLE_EQ(list->offset(), 0);
    EXPECT_NEAR(list->scroll()->scrollChild()->y(), list->scrollChildStartY(), 1e-9);
}

TEST_F(ScrollViewVoskTest, TheFlingEndsAfterTheFrameThatMovedNoMoreThanTheFriction) {
    fill(40);
    fling(650, -6);  // 3.33 units per frame
    std::vector<double> steps;
    double before = list->offset();
    // The speeds are about 3.33, 2.37, 1.41 and 0.45, so the fourth frame is the first to move no
    // more than 0.96, and the last.
    while (list->isTicking()) {
        frame();
        steps.push_back(list->offset() - before);
        before = list->offset();
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_LE(std::abs(steps.back()), 0.96 + 1e-9);
    // Every step but the last is checked. Writing i + 1 < size() avoids subtracting from an
    // unsigned size.
    for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_GT(std::abs(steps[i]), 0.96);
}

TEST_F(ScrollViewVoskTest, TheThumbShowsTheViewportShareOfTheContentAndFadesAfterTheMotion) {
    fill(15);  // C = 1500
    // 600 of 1500 units are in view, so the thumb takes the same share of its 580 track, 232.
    EXPECT_NEAR(list->scroll()->getHeight(), 600.0 / 1500 * 580, 1e-9);
    press(200, 500);
    EXPECT_TRUE(list->scroll()->visible());
    move(200, 400);
    frame();
    release(200, 400);
    // The clock did not move during the drag, so there is no fling: this frame ends the motion and
    // the fade begins.
    frame();
    EXPECT_FALSE(list->isTicking());
    loop.advance(500);
    EXPECT_NEAR(list->scroll()->alpha(), 0.5, 0.05);
    loop.advance(600);
    EXPECT_FALSE(list->scroll()->visible());
    // The alpha is put back to 1 once the thumb is hidden, so the next drag shows it at full
    // strength.
    EXPECT_DOUBLE_EQ(list->scroll()->alpha(), 1);
}

TEST_F(ScrollViewVoskTest, ScrollToBottomThenDragAndFling) {
    fill(15);
    list->updateScroll(true);
    // ceil(-900) - 12 = -912, which is 12 units beyond the lowest offset a drag or fling can
    // reach.
    EXPECT_DOUBLE_EQ(list->offset(), std::ceil(kH - 1500) - 12);
    const double T0 = list->scrollChildStartY(), S = list->scrollHeight();
    EXPECT_NEAR(list->scroll()->scrollChild()->y(), T0 + S - list->scroll()->getHeight(), 1e-9);
    press(200, 500);
    frame();
    // In numbers: -900 + 5 * 1500 / 580, about -887.1. The track's start at 5 is counted in, so
    // this is not quite the end either.
    EXPECT_NEAR(list->offset(), kH - 1500 + T0 * 1500 / S, 1e-9)
        << "the first drag tick moves down to yPosition";
    EXPECT_NEAR(list->offset(), list->yPosition(), 1e-9);
    loop.advance(100);
    move(200, 300);
    loop.advance(20);
    release(200, 300);
    glide();
    // The pull of 200 up takes the list to the limit, and from here it ends at exactly -900 and no
    // longer at -912.
    EXPECT_DOUBLE_EQ(list->offset(), kH - 1500);
}

TEST_F(ScrollViewVoskTest, FarRowsAreHiddenAndRevealedAsTheyComeNear) {
    fill(20);  // rows at 0, 100, ..., 1900; hidden beyond H + 100 = 700
    // Row 7 starts at 700, right on the margin, and still shows; row 8 at 800 does not.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list->rowArray()[i]->visible(), i <= 7) << i;
    EXPECT_EQ(list->bottomIndex(), 7);
    press(200, 500);
    frame();
    EXPECT_TRUE(list->rowArray()[8]->visible()) << "the first hidden row shows on the first drag tick";
    EXPECT_FALSE(list->rowArray()[9]->visible());
    move(200, 400);
    frame();
    EXPECT_TRUE(list->rowArray()[9]->visible()) << "row 8 came within H + 100";
    // Row 9 now stands at 900 - 100 = 800, outside the margin, so row 10 has to wait.
    EXPECT_FALSE(list->rowArray()[10]->visible());
    release(200, 400);
}

TEST_F(ScrollViewVoskTest, RowsAddedAfterTheRevealReachedTheEndAreRevealedToo) {
    fill(9);  // row 8 at 800 is hidden
    press(200, 500);
    move(200, 300);
    frame();
    release(200, 300);
    glide();
    EXPECT_TRUE(list->rowArray()[8]->visible());
    // The reveal had already reached the last row, so it must take up again with these three,
    // which start at 900, 1000 and 1100.
    fill(3);  // rows 9..11, below the margin from the holder's top
    press(200, 500);
    move(200, 100);
    // One frame takes the offset from -200 to -600, the end for 1200 units of content, and has to
    // reveal all the new rows at once.
    frame();
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(list->rowArray()[i]->visible()) << i;
    release(200, 100);
}

TEST_F(ScrollViewVoskTest, RecheckDecidesEveryRowAgain) {
    fill(20);
    // The holder is moved directly, without a drag, so no tick has updated the hidden rows until
    // the recheck is called.
    list->containerChild()->setY(-1000);
    list->recheckTopAndBottom();
    // Above the margin: rows ending before -100 (y + 100 - 1000 < -100, i.e. rows 0..7); topIndex 6.
    EXPECT_EQ(list->topIndex(), 6);
    // Row 17 stands at 1700 - 1000 = 700, on the lower margin, and is the last one shown.
    EXPECT_EQ(list->bottomIndex(), 17);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list->rowArray()[i]->visible(), i >= 6 && i <= 17) << i;
}

TEST_F(ScrollViewVoskTest, TheRingKeepsTheNewestRows) {
    auto fresh = std::make_shared<ScrollViewVosk>();
    fresh->maxList = 3;
    auto clip = listtest::block(400, kH);
    art->addChild(fresh);
    // The second argument is the gap of 10 placed below each row.
    fresh->setData(clip, 10);
    std::vector<std::shared_ptr<listtest::CountingRow>> rows = {row(100), row(50), row(80), row(70)};
    for (int i = 0; i < 3; ++i) fresh->addRow(rows[i]);
    EXPECT_DOUBLE_EQ(fresh->containerChildHeight(), 110 + 60 + 90) << "the gap counts below the last row too";
    // The fourth row exceeds the limit of three, so the first is dropped and the others move up by
    // its 100 + 10.
    fresh->addRow(rows[3]);
    ASSERT_EQ(fresh->rowArray().size(), 3u);
    EXPECT_EQ(rows[0]->parent(), nullptr) << "the oldest row leaves the holder";
    EXPECT_EQ(fresh->rowArray()[0], rows[1]);
    EXPECT_DOUBLE_EQ(rows[1]->y(), 0);
    EXPECT_DOUBLE_EQ(rows[2]->y(), 60);
    EXPECT_DOUBLE_EQ(rows[3]->y(), 150);
    EXPECT_DOUBLE_EQ(fresh->containerChildHeight(), 60 + 90 + 80);
}

TEST_F(ScrollViewVoskTest, RingRowsThatMoveUpIntoViewAreShown) {
    list->maxList = 10;
    fill(10);
    EXPECT_FALSE(list->rowArray()[8]->visible());
    // Two more rows push out the two oldest, and the rest move up by 200. The row hidden at index
    // 8 is now index 6 at 600, so it has to be shown although nobody scrolled.
    fill(2);
    EXPECT_TRUE(list->rowArray()[6]->visible()) << "row at y 600 after two shifts";
    EXPECT_TRUE(list->rowArray()[7]->visible());
    EXPECT_FALSE(list->rowArray()[9]->visible());
}

TEST_F(ScrollViewVoskTest, RemoveAllHandsBackTheRowsAndResets) {
    fill(15);
    list->updateScroll(true);
    // A copy, taken before the list gives up its rows, to compare with what is handed back.
    auto rows = list->rowArray();
    auto out = list->removeAll();
    EXPECT_EQ(out, rows);
    for (auto& r : out) EXPECT_EQ(r->parent(), nullptr);
    EXPECT_FALSE(list->hasRowArray());
    EXPECT_DOUBLE_EQ(list->offset(), 0);
    EXPECT_DOUBLE_EQ(list->containerChildHeight(), 0);
    EXPECT_EQ(list->bottomIndex(), ScrollViewVosk::UNSET_INDEX);
    EXPECT_EQ(list->topIndex(), -2);
    EXPECT_DOUBLE_EQ(list->scroll()->scrollChild()->y(), list->scrollChildStartY());
    // With no content the thumb fills the whole track and stands at its start.
    EXPECT_NEAR(list->scroll()->getHeight(), list->scrollHeight(), 1e-9);
}

TEST_F(ScrollViewVoskTest, RemoveAllWithoutResetStopsAddRowFromUpdatingUntilTheNextReset) {
    fill(15);
    list->removeAll(false);
    // This is 232, from the 15 rows before. The 30 rows added next would call for 600 / 3000 * 580
    // = 116 if the update still ran.
    const double thumb = list->scroll()->getHeight();
    fill(30);
    EXPECT_NEAR(list->scroll()->getHeight(), thumb, 1e-9) << "addRow no longer updates the thumb";
    list->removeAll();
    fill(15);
    EXPECT_NEAR(list->scroll()->getHeight(), 232, 1e-9);
}

TEST_F(ScrollViewVoskTest, DataListMakesOneRowPerRecordAndAppends) {
    // The list builds a CountingRow for each record and hands it the record, a double that the row
    // takes as its height.
    list->classNameForItem = ScrollViewVosk::rowClass<listtest::CountingRow>();
    list->setDataList({100.0, 40.0});
    list->setDataList({70.0});
    ASSERT_EQ(list->rowArray().size(), 3u);
    auto* third = dynamic_cast<listtest::CountingRow*>(list->rowArray()[2].get());
    ASSERT_TRUE(third);
    EXPECT_DOUBLE_EQ(std::any_cast<double>(third->data()), 70.0);
    EXPECT_DOUBLE_EQ(third->y(), 140);
    // Rows add up over the calls, but dataList() holds only the records of the latest one.
    EXPECT_EQ(list->dataList().size(), 1u);
}

TEST_F(ScrollViewVoskTest, RemoveBottomRowOnAnEmptyListDoesNothing) {
    // With no rows yet this must do nothing; the same call after fill(2) takes away one.
    list->removeBottomRow();
    fill(2);
    list->removeBottomRow();
    EXPECT_EQ(list->rowArray().size(), 1u);
}

TEST_F(ScrollViewVoskTest, LeavingTheStageMidDragStopsReadingThePointer) {
    fill(20);
    press(200, 500);
    move(200, 400);
    frame();
    const double offset = list->offset();
    // Leaving the stage ends both the ticking and the drag, and the offset stays as it was at that
    // moment.
    art->removeChild(list);
    EXPECT_FALSE(list->isTicking());
    EXPECT_FALSE(list->isStartDrag());
    move(200, 100);
    // Long enough for several pointer samples at 25 ms, had the sampling gone on.
    loop.advance(300);
    release(200, 100);
    EXPECT_DOUBLE_EQ(list->offset(), offset);
    EXPECT_FALSE(list->scroll()->visible());

    art->addChild(list);
    releasesOnRows = 0;
    press(200, 500);
    release(200, 500);
    EXPECT_EQ(releasesOnRows, 1) << "back on stage, a tap is a tap";
}

TEST_F(ScrollViewVoskTest, AListDestroyedMidDragLeavesNoCallbacks) {
    fill(20);
    press(200, 500);
    move(200, 400);
    frame();
    art->removeChild(list);
    // The list has left the display tree, so this drops the reference the fixture holds. The
    // clock, release and frame that follow would call into the dead list if a timer or listener
    // were left; there is no other check.
    list.reset();
    loop.advance(300);
    release(200, 400);
    frame();
}

TEST_F(ScrollViewVoskTest, AReleaseOverBareStageEndsTheDrag) {
    fill(20);
    press(200, 500);
    move(630, 300);  // off the list, onto the bare stage
    frame();
    // The viewport ends at x = 420, so this release hits no part of the list, and the drag can end
    // only if the list also hears releases elsewhere on the stage.
    release(630, 300);
    EXPECT_FALSE(list->isStartDrag());
    glide();
    EXPECT_FALSE(list->isTicking());
}

TEST_F(ScrollViewVoskTest, ConvertPointCarriesThroughStageCoordinates) {
    art->setPosition(10, 20);
    auto other = std::make_shared<qor::Sprite>();
    other->setPosition(100, 50);
    stage->addChild(other);
    // The point (5, 5) in other is (105, 55) on the stage; less the art's position of (10, 20),
    // that is (95, 35) in the list.
    auto p = list->convertPointToScrollControl(5, 5, *other);
    EXPECT_DOUBLE_EQ(p.x, 95);
    EXPECT_DOUBLE_EQ(p.y, 35);
}

}  // namespace
