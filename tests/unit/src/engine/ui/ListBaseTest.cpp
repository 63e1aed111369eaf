// The engine kit's list: renderers per element, numbered from 1; refills, clearing, layout and
// selection events; the error for a renderer class that makes no renderer.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/IItemRenderer.h"
#include "engine/ui/ListBase.h"
#include "platform/core/Log.h"

namespace {

// A renderer has to be both a display object, to go into the list's container, and an
// IItemRenderer, to receive its number and data. The painted 100 x 40 is what the layout test's
// positions are worked out from.
class Tile : public qor::Sprite, public IItemRenderer {
  public:
    Tile() {
        graphics().beginFill(0x445566);
        graphics().drawRect(0, 0, 100, 40);
    }
    bool selected() const override { return selected_; }
    void setSelected(bool s) override { selected_ = s; }
    int itemIndex() const override { return index_; }
    void setItemIndex(int i) override { index_ = i; }
    const std::any& data() const override { return data_; }
    void setData(std::any d) override { data_ = std::move(d); }

  private:
    bool selected_ = false;
    int index_ = 0;
    std::any data_;
};

// Exposes the selection to the test, as subclasses do.
class SelectableList : public ListBase {
  public:
    // An index outside the current renderers makes at() throw instead of selecting nothing.
    void select(int i) { setSelectedItem(renders().at(i)); }
};

class ListBaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous =
            qor::Log::setSink([this](qor::LogLevel, std::string_view line) { logs.emplace_back(line); });
        // The name serves the error report: it is the text that comes before RENDERER_ERROR in the
        // log.
        list->setItemRenderer(ListBase::rendererClass<Tile>(), "Tile");
        subs.push_back(
            list->addEventListener(ListBase::RENDERS_LAYOUTED, [this](qor::Event&) { ++layouts; }));
        subs.push_back(
            list->addEventListener(ListBase::ELEMENT_SELECTED, [this](qor::Event&) { ++selections; }));
    }
    // Runs even after a failed ASSERT. The sink captures this fixture, so it must be gone before
    // the fixture is destroyed.
    void TearDown() override { qor::Log::setSink(std::move(previous)); }
    // Gives null for a renderer that is not a Tile; a bad index throws.
    Tile* tile(int i) { return dynamic_cast<Tile*>(list->renders().at(i).get()); }

    std::shared_ptr<SelectableList> list = std::make_shared<SelectableList>();
    // Declared after the list, so these handles are destroyed before the fixture lets go of the
    // list.
    std::vector<qor::Subscription> subs;
    std::vector<std::string> logs;
    qor::Log::Sink previous;
    int layouts = 0;
    int selections = 0;
};

TEST_F(ListBaseTest, FillingMakesOneRendererPerElementInOrder) {
    EXPECT_EQ(list->rendererContainer()->parent(), list.get());
    list->setDataProvider({std::string("a"), std::string("b"), std::string("c")});
    ASSERT_EQ(list->renders().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Numbers start at 1 while positions in renders() and in the container start at 0, so
        // element 0 carries number 1.
        EXPECT_EQ(tile(i)->itemIndex(), i + 1);
        EXPECT_EQ(std::any_cast<std::string>(tile(i)->data()), std::string(1, char('a' + i)));
        EXPECT_EQ(list->rendererContainer()->getChildAt(i), list->renders()[i]);
    }
    // A refill replaces the earlier renderers: two remain, not five, and the container's child
    // count shows that the old ones left the display too.
    list->setDataProvider({1, 2});
    EXPECT_EQ(list->renders().size(), 2u);
    EXPECT_EQ(list->rendererContainer()->numChildren(), 2);
    list->setDataProvider({});
    EXPECT_TRUE(list->renders().empty());
    EXPECT_EQ(list->rendererContainer()->numChildren(), 0);
}

TEST_F(ListBaseTest, ALayoutPlacesTheRenderersAndIsAppliedAgainOnEachFill) {
    list->setDataProvider({1, 2, 3});
    // Setting a layout on a filled list applies it at once. The fill before it had no layout and
    // raised no event, so the count is 1.
    list->setLayout(std::make_shared<BaseLayout>(5, 5, 0, 0, 2));
    EXPECT_EQ(layouts, 1);
    // With two columns, renderer 1 is in the second column at 100 + 5 and renderer 2 starts the
    // second row at 40 + 5.
    EXPECT_DOUBLE_EQ(list->renders()[1]->x(), 105);
    EXPECT_DOUBLE_EQ(list->renders()[2]->y(), 45);
    list->setDataProvider({4, 5, 6, 7});
    EXPECT_EQ(layouts, 2);
    EXPECT_DOUBLE_EQ(list->renders()[3]->x(), 105);
    EXPECT_DOUBLE_EQ(list->renders()[3]->y(), 45);
    // Two rows of 40 and one gap of 5 make 85.
    EXPECT_DOUBLE_EQ(list->height(), 85) << "the height of the renderers' container";
}

TEST_F(ListBaseTest, SelectingMarksTheRendererAndKeepsEarlierSelections) {
    list->setDataProvider({1, 2});
    list->select(0);
    list->select(1);
    EXPECT_EQ(selections, 2);
    // The first renderer stays marked after the second is selected; selectedItem() follows only
    // the latest choice.
    EXPECT_TRUE(tile(0)->selected());
    EXPECT_TRUE(tile(1)->selected());
    EXPECT_EQ(list->selectedItem(), list->renders()[1]);
}

TEST_F(ListBaseTest, ARendererClassThatMakesNoRendererIsReported) {
    // The factory does return an object, but a plain Sprite is no IItemRenderer, so the list takes
    // none of them.
    list->setItemRenderer([] { return std::make_shared<qor::Sprite>(); }, "PlainSprite");
    list->setDataProvider({1, 2});
    EXPECT_TRUE(list->renders().empty());
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find(std::string("PlainSprite") + ListBase::RENDERER_ERROR), std::string::npos);
}

}  // namespace
