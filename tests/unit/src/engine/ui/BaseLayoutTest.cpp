// The grid layout: positions from painted sizes, gaps and offsets; the zero-column error.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/BaseLayout.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"

namespace {

// The layout measures painted content, so the filled rectangle is what gives an item its size.
std::shared_ptr<qor::Sprite> box(double w, double h) {
    auto s = std::make_shared<qor::Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

TEST(BaseLayoutTest, TwoColumnsWithGapsPlaceEqualRenderersInAGrid) {
    std::vector<std::shared_ptr<qor::DisplayObject>> items;
    for (int i = 0; i < 4; ++i) items.push_back(box(100, 40));
    // The arguments are vertical gap, horizontal gap, x offset, y offset and columns.
    BaseLayout layout(5, 5, 0, 0, 2);
    ASSERT_TRUE(layout.layout(items));
    // A column step is 100 + 5 = 105 and a row step 40 + 5 = 45, filled row by row: item 3 is in
    // column 1 of row 1, at (105, 45).
    const double expected[4][2] = {{0, 0}, {105, 0}, {0, 45}, {105, 45}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(items[i]->x(), expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(items[i]->y(), expected[i][1]) << i;
    }
}

TEST(BaseLayoutTest, TheVerticalGapComesFirstAndOffsetsShiftTheGrid) {
    std::vector<std::shared_ptr<qor::DisplayObject>> items = {box(10, 10), box(10, 10)};
    BaseLayout layout(7, 0, 3, 4, 1);
    layout.layout(items);
    EXPECT_DOUBLE_EQ(items[1]->x(), 3);
    // The step of 17 is the item's height of 10 plus the vertical gap of 7; with the gaps swapped
    // it would be 10.
    EXPECT_DOUBLE_EQ(items[1]->y(), 4 + 17);
}

TEST(BaseLayoutTest, ZeroColumnsIsAnErrorAndPlacesNothing) {
    std::vector<std::string> errors;
    auto previous =
        qor::Log::setSink([&](qor::LogLevel, std::string_view line) { errors.emplace_back(line); });
    std::vector<std::shared_ptr<qor::DisplayObject>> items = {box(10, 10), box(10, 10)};
    // A position away from the origin, so an item left alone differs from one placed at 0.
    items[1]->setPosition(7, 7);
    BaseLayout layout(0, 0, 0, 0, 0);
    EXPECT_FALSE(layout.layout(items));
    // Put back before the ASSERT below, which returns from the test on failure and would leave a
    // sink pointing at the destroyed errors vector.
    qor::Log::setSink(std::move(previous));
    EXPECT_DOUBLE_EQ(items[1]->x(), 7);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(BaseLayout::ZERO_COLUMN_ERROR), std::string::npos);
}

TEST(BaseLayoutTest, ContentSizeCountsOnlyPaintedPixels) {
    auto item = box(50, 20);
    // Larger than its parent on both sides, so counting it would give 200 instead of 50 and 20.
    auto hidden = box(200, 200);
    hidden->setVisible(false);
    item->addChild(hidden);
    auto size = BaseLayout::contentSize(*item);
    EXPECT_DOUBLE_EQ(size.width, 50) << "a hidden child does not count";
    EXPECT_DOUBLE_EQ(size.height, 20);

    auto framed = std::make_shared<qor::Sprite>();
    framed->graphics().beginFill(0, 0);  // an invisible frame widens the bounds only
    framed->graphics().drawRect(0, 0, 80, 80);
    framed->addChild(box(30, 10));
    // The frame is 80 x 80 but has alpha 0, so only the 30 x 10 box is measured.
    size = BaseLayout::contentSize(*framed);
    EXPECT_DOUBLE_EQ(size.width, 30);
    EXPECT_DOUBLE_EQ(size.height, 10);

    auto empty = std::make_shared<qor::Sprite>();
    size = BaseLayout::contentSize(*empty);
    EXPECT_DOUBLE_EQ(size.width, 0);
}

}  // namespace
