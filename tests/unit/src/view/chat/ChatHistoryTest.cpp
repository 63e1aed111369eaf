/*
 * Drives a ToggleChatHistory on the fixture's stage and checks its rows, the taps on its names and
 * the heights it announces. SetUp makes a new history for each test, and rows go in through add,
 * which varies the text and id while name, channel and time stay fixed. The row texts are read
 * back in order, so a test can compare the whole list at once. Clicks are heard on the history
 * itself, but heights on a parent, which shows that the event travels upward.
 */
#include "view/chat/ChatHistory.h"

#include <vector>

#include "event/ObjectDataEvent.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "unit/src/view/homeComp/ChatViewFixture.h"
#include "view/chat/ChatRowText.h"
#include "view/chat/ToggleChatHistory.h"

namespace {

std::vector<std::string> shown(const ChatHistory& h) {
    std::vector<std::string> out;
    for (size_t i = 0; i < h.rowCount(); ++i) out.push_back(h.line(i).text);
    return out;
}

}  // namespace

class ChatHistoryTest : public ChatViewFixture {
protected:
    void SetUp() override {
        ChatViewFixture::SetUp();
        history = std::make_shared<ToggleChatHistory>();
        stage->addChild(history);
    }
    // The default id makes the name tappable; passing an empty one gives a system line.
    void add(const std::string& text, const std::string& id = "SG10000000003") {
        history->appendText("Vessa", id, text, "[World]", "Just now");
    }
    std::shared_ptr<ToggleChatHistory> history;
};

TEST_F(ChatHistoryTest, TheRowLimitPushesOutTheTopRowOnceReached) {
    using Rows = std::vector<std::string>;
    add("");
    EXPECT_EQ(history->rowCount(), 0u) << "an empty text adds no row";
    for (const char* t : {"a", "b", "c"}) add(t);
    EXPECT_EQ(shown(*history), (Rows{"a", "b", "c"})) << "without a limit the list only grows";
    // Setting the limit removes nothing by itself. With three rows and a limit of 3, the next row
    // pushes out "a" and the count stays at 3.
    history->setMaxElementInScrollView(3);
    add("d");
    EXPECT_EQ(shown(*history), (Rows{"b", "c", "d"}));
    // Lowered below the count: each new row still pushes out one, the count stays.
    history->setMaxElementInScrollView(2);
    add("e");
    EXPECT_EQ(shown(*history), (Rows{"c", "d", "e"}));
    EXPECT_EQ(history->list()->offset(), 0) << "adding rows does not move the view";
}

TEST_F(ChatHistoryTest, OnlyANameWithAnIdIsTappableAndTextIsNeverMarkup) {
    add("hello <b>all</b> :) &amp;");
    add("Server restarts soon", "");
    ASSERT_EQ(history->rowCount(), 2u);
    EXPECT_EQ(history->line(0).text, "hello <b>all</b> :) &amp;");
    EXPECT_EQ(history->line(0).labelColour, ChatRowText::LABEL_COLOUR);
    EXPECT_EQ(history->line(1).labelColour, ChatRowText::SYSTEM_COLOUR);
    EXPECT_TRUE(history->nameHolder(0)->mouseEnabled());
    EXPECT_FALSE(history->nameHolder(1)->mouseEnabled());

    int clicks = 0;
    auto sub = history->addEventListener(ChatHistory::CHAT_NAME_ROW_CLICK, [&](qor::Event&) { ++clicks; });
    // Sending the event straight to the holder bypasses mouseEnabled, so the history must also
    // check for itself that the row has an id.
    history->nameHolder(1)->dispatchEvent(qor::MouseEvent::MOUSE_UP, true);
    EXPECT_EQ(clicks, 0) << "a system line's name raises nothing";
    history->nameHolder(0)->dispatchEvent(qor::MouseEvent::MOUSE_UP, true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(history->currentUserId, "SG10000000003");
}

TEST_F(ChatHistoryTest, EveryAssignmentOfToggleChatAnnouncesItsHeightUpThroughTheParent) {
    auto parent = std::make_shared<qor::Sprite>();
    stage->addChild(parent);
    parent->addChild(history);
    std::vector<int> heights;
    auto sub = parent->addEventListener(ToggleChatHistory::HEIGHT_CHATHISTORY_CHANGE, [&](qor::Event& e) {
        // An event without a height is recorded as -1, so it would show up in the comparison
        // below.
        heights.push_back(ToggleChatHistory::newHeightOf(e).value_or(-1));
    });
    history->setToggleChat(true);
    history->setToggleChat(true);
    history->setToggleChat(false);
    // Opening announces 70 and closing 644. The repeated true is announced again, so the setter
    // may not return early on an unchanged value.
    EXPECT_EQ(heights, (std::vector<int>{70, 70, 644}));
    EXPECT_FALSE(history->toggleChat());
}
