/*
 * Drives the chat panel on a stage by putting batches of lines into the MainData store, naming the
 * changed channel to the panel, and comparing what it shows with what the store still holds. A
 * batch enters its channel's two-line collapsed store at once, but stays pending in MainData until
 * that channel's full history is shown expanded. The pending batch must therefore be set before
 * updateChat is called. Announcements take another path: they reach the panel through store
 * events, with no direct call. Clicks, typed text and leaving the stage complete the checks.
 */
#include "view/homeComp/ChatTab.h"

#include <vector>

#include "event/ObjectDataEvent.h"
#include "model/guild/AnnouncementData.h"
#include "model/social/WorldAnnoucementData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "unit/src/view/homeComp/ChatViewFixture.h"
#include "view/chat/ChatRowText.h"
#include "view/chat/ToggleChatHistory.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/homeComp/ChatInput.h"
#include "view/homeComp/Tab.h"

using Texts = std::vector<std::string>;

class ChatTabTest : public ChatViewFixture {
protected:
    void SetUp() override {
        // The base SetUp has to come first: it creates the stage and installs the recording
        // requests, so that requests from the panel are recorded and not sent.
        ChatViewFixture::SetUp();
        panel = std::make_shared<ChatTab>();
        stage->addChild(panel);
    }
    // Copies only the text of each row, in row order; tests that care about label, name or colour
    // read the row itself.
    std::vector<std::string> historyTexts(const ChatHistory& h) {
        std::vector<std::string> out;
        for (size_t i = 0; i < h.rowCount(); ++i) out.push_back(h.line(i).text);
        return out;
    }
    // Sets the pending world lines, then tells the panel to read them. The lines carry no message
    // id, so the same text sent twice counts as two lines.
    void worldBatch(const Texts& lines) {
        store().setNewWorldChat(batch(lines));
        panel->updateChat(ChatTab::WORLD_CHAT);
    }
    std::shared_ptr<ChatTab> panel;
};

// Trace of the first case: a and b fill the two places, then x pushes a out and leaves b, x. Of
// five lines in one batch only the last two, 4 and 5, stay.
TEST_F(ChatTabTest, TheTwoLineStoreKeepsTheLastTwoLinesOfEachBatchOnce) {
    struct Case {
        const char* name;
        Texts before, batch, after;
    };
    const Case cases[] = {
        {"one line after two", {"a", "b"}, {"x"}, {"b", "x"}},
        {"five lines: the fourth and fifth", {"a", "b"}, {"1", "2", "3", "4", "5"}, {"4", "5"}},
        {"into an empty store", {}, {"x"}, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new panel for each case starts with an empty two-line store; without it the third case
        // would still hold 4 and 5. It is not put on the stage, since updateChat is called
        // directly.
        panel = std::make_shared<ChatTab>();
        // An empty "before" is skipped altogether, so the third case feeds a panel that has
        // received no batch yet.
        if (!c.before.empty()) worldBatch(c.before);
        worldBatch(c.batch);
        EXPECT_EQ(texts(panel->smallChatArray(ChatTab::WORLD_CHAT)), c.after);
        // Stops here on a size mismatch, because back() on an empty vector in the next check would
        // be undefined.
        ASSERT_EQ(panel->smallChatLines().size(), c.after.size());
        EXPECT_EQ(panel->smallChatLines().back(), "[World] Vessa: " + c.after.back());
        EXPECT_FALSE(store().newWorldChat()->empty()) << "collapsed: the batch waits";
    }
}

TEST_F(ChatTabTest, ALineTheStoreHoldsAlreadyIsNotShownTwice) {
    // A quiet channel: each poll brings its one line again, with the same message id.
    auto quiet = [] {
        auto list = std::make_shared<FieldList>();
        FieldMap only = line("we gather at the gate");
        // The id is what marks the line as already held. Each call builds a new list, so the
        // second poll matches by id and not by being the same object.
        only.set("mID", std::string("41"));
        list->push_back(only);
        return list;
    };
    store().setNewWorldChat(quiet());
    panel->updateChat(ChatTab::WORLD_CHAT);
    store().setNewWorldChat(quiet());
    panel->updateChat(ChatTab::WORLD_CHAT);
    EXPECT_EQ(panel->smallChatLines(), (Texts{"[World] Vessa: we gather at the gate"}));
    // Lines without an id (as before) still enter each time.
    worldBatch({"x"});
    worldBatch({"x"});
    // The two x lines take both places, so the line with id 41 has dropped out as well.
    EXPECT_EQ(texts(panel->smallChatArray(ChatTab::WORLD_CHAT)), (Texts{"x", "x"}));
}

// The panel starts on the world channel and keeps showing it when guild lines arrive. Expanding
// then uses up only the batch of the channel on show.
TEST_F(ChatTabTest, ABatchOfAnotherChannelUpdatesItsStoreOnlyAndWaits) {
    worldBatch({"w1", "w2"});
    store().setNewGuildChat(batch({"g1"}));
    panel->updateChat(ChatTab::GUILD_CHAT);
    EXPECT_EQ(texts(panel->smallChatArray(ChatTab::GUILD_CHAT)), (Texts{"g1"}));
    // g1 went into the guild store alone; the collapsed lines on display are still those of the
    // world channel.
    EXPECT_EQ(panel->smallChatLines(), (Texts{"[World] Vessa: w1", "[World] Vessa: w2"}));
    panel->setIsCollapse(false);
    EXPECT_EQ(store().newGuildChat()->size(), 1u) << "the guild batch waits for its channel";
    EXPECT_TRUE(store().newWorldChat()->empty()) << "the world batch was shown on expanding";
    EXPECT_EQ(historyTexts(*panel->worldChatHistory), (Texts{"w1", "w2"}));
}

// Comparing the whole history in each round proves that the twenty rows of the round before are
// gone. The texts differ by round, such as r0l5 and r1l5, so a row left over would be noticed.
TEST_F(ChatTabTest, AnOpenHistoryShowsExactlyEachBatchOfTwentyLines) {
    panel->setIsCollapse(false);
    for (int round = 0; round < 3; ++round) {
        Texts lines;
        for (int i = 0; i < 20; ++i) lines.push_back("r" + std::to_string(round) + "l" + std::to_string(i));
        worldBatch(lines);
        EXPECT_EQ(historyTexts(*panel->worldChatHistory), lines);
        EXPECT_TRUE(store().newWorldChat()->empty());
    }
    // Expanding again with nothing waiting appends nothing and leaves the store as it was.
    panel->setIsCollapse(true);
    // Taken while collapsed, so that the comparison below shows whether expanding feeds old lines
    // into the small store a second time.
    const Texts small = texts(panel->smallChatArray(ChatTab::WORLD_CHAT));
    panel->setIsCollapse(false);
    EXPECT_EQ(panel->worldChatHistory->rowCount(), 20u);
    EXPECT_EQ(texts(panel->smallChatArray(ChatTab::WORLD_CHAT)), small);
}

TEST_F(ChatTabTest, ASystemLineShowsUpdateInRedWithoutAName) {
    panel->setIsCollapse(false);
    auto lines = std::make_shared<FieldList>();
    // Both the name and the id are empty, which makes this a system line. It arrives through the
    // world channel but is labelled Update instead of World.
    lines->push_back(line("Server restarts at noon", "", ""));
    store().setNewWorldChat(lines);
    panel->updateChat(ChatTab::WORLD_CHAT);
    const auto row = panel->worldChatHistory->line(0);
    EXPECT_EQ(row.label, ChatTab::UPDATE_CHAT);
    EXPECT_EQ(row.name, "");
    EXPECT_EQ(row.labelColour, ChatRowText::SYSTEM_COLOUR);
    // The collapsed text loses the "name: " part too; an ordinary line would read "[World] Vessa:
    // ...".
    EXPECT_EQ(panel->smallChatLines(), (Texts{"[Update] Server restarts at noon"}));
}

// Checks the starting state first, then one click on the expand button. The button shows frame 1
// while collapsed and frame 2 while expanded, and the small view and the history are never visible
// together in either state checked.
TEST_F(ChatTabTest, CollapsingAndExpandingMoveTheFrameAndShowTheMenuAndInputOnlyWhileExpanded) {
    EXPECT_TRUE(panel->isCollapse());
    EXPECT_EQ(panel->tab->y(), ChatTab::COLLAPSED_FRAME_Y);
    EXPECT_FALSE(panel->chatMenus->visible());
    EXPECT_EQ(panel->expandButton->currentFrame(), 1);
    EXPECT_TRUE(panel->smallChatView->visible());
    panel->expandButton->dispatchEvent(qor::MouseEvent::CLICK, true);
    EXPECT_FALSE(panel->isCollapse());
    EXPECT_EQ(panel->newHeight, 644);
    EXPECT_EQ(panel->tab->y(), ChatTab::EXPANDED_FRAME_Y);
    EXPECT_TRUE(panel->chatMenus->visible());
    EXPECT_TRUE(panel->chatInputText->visible());
    EXPECT_TRUE(panel->currentChatHS->visible());
    EXPECT_FALSE(panel->smallChatView->visible());
    EXPECT_EQ(panel->expandButton->currentFrame(), 2);
    EXPECT_TRUE(panel->tab->topViewVisible());
}

TEST_F(ChatTabTest, ChannelButtonsOnlyAskAndTheSelectionIsSetFromOutside) {
    std::vector<std::string> raised;
    for (const char* e : {ChatTab::WORLD_CHAT_SELECTED, ChatTab::GUILD_CHAT_SELECTED, ChatTab::PARTY_CHAT_SELECTED}) {
        // The event carries the tapped button as a shared pointer to a display object. A wrong
        // event type, wrong data or a null button is recorded as "?", so the comparison fails
        // instead of the test crashing.
        auto sub = panel->addEventListener(e, [&](qor::Event& ev) {
            auto* d = dynamic_cast<ObjectDataEvent*>(&ev);
            const auto* b = d ? d->dataAs<std::shared_ptr<qor::DisplayObject>>() : nullptr;
            raised.push_back(b && *b ? (*b)->name() : "?");
        });
        // Each name is compared as a std::string, so the contents decide and not the addresses of
        // the character constants.
        panel->buttonNamed(e == std::string(ChatTab::WORLD_CHAT_SELECTED)   ? ChatTab::WORLD
                           : e == std::string(ChatTab::GUILD_CHAT_SELECTED) ? ChatTab::GUILD
                                                                            : ChatTab::PARTY)
            ->dispatchEvent(qor::MouseEvent::CLICK, true);
    }
    EXPECT_EQ(raised, (Texts{"worldBtn", "guildBtn", "partyBtn"}));
    EXPECT_EQ(panel->selectedChannel(), ChatTab::WORLD) << "a tap alone selects nothing";
    // Selecting from outside swaps the visible history, gives the chosen button full alpha and
    // turns its mouse input off, so the current channel cannot be tapped again.
    panel->setCurrentChatSelected(panel->guildChatBtn);
    EXPECT_EQ(panel->currentChatHS, panel->guildChatHistory);
    EXPECT_EQ(panel->guildChatBtn->alpha(), 1);
    EXPECT_EQ(panel->worldChatBtn->alpha(), ChatTab::UNSELECTED_ALPHA);
    EXPECT_FALSE(panel->guildChatBtn->mouseEnabled());
}

TEST_F(ChatTabTest, SendingSkipsThePlaceholderAndEmptyLinesAndAlwaysEmptiesTheField) {
    Texts sent;
    auto sub = panel->chatInputText->addEventListener(TextFocusInput::USER_FILL_CONTENT, [&](qor::Event& e) {
        auto* d = dynamic_cast<ObjectDataEvent*>(&e);
        sent.push_back(d && d->dataAs<std::string>() ? *d->dataAs<std::string>() : "?");
    });
    auto& input = *panel->chatInputText;
    struct Case {
        std::string typed;
        bool raises;
    };
    // The field must be empty after every send, including the two that raise nothing. Only "hi
    // all" reaches the listener; the default text counts as nothing typed.
    for (const Case& c : {Case{ChatInput::DEFAULT_EMPTY_TEXT, false}, Case{"", false}, Case{"hi all", true}}) {
        input.setText(c.typed);
        input.onSend();
        EXPECT_EQ(input.text(), "") << c.typed;
    }
    EXPECT_EQ(sent, (Texts{"hi all"}));
    // Enter on an empty field sends nothing either.
    input.setText("");
    // One Enter event serves both attempts. It goes to the inner text field, so this also covers
    // the way from the key press to the send.
    qor::KeyboardEvent enter(qor::KeyboardEvent::KEY_DOWN, qor::Keyboard::ENTER);
    input.inputTxt()->dispatchEvent(enter);
    EXPECT_EQ(sent.size(), 1u);
    input.setText("go");
    input.inputTxt()->dispatchEvent(enter);
    EXPECT_EQ(sent, (Texts{"hi all", "go"}));
}

TEST_F(ChatTabTest, AnnouncementsReachTheTickerOnlyWhileExpanded) {
    // Changes the record the store already holds and sets it again; the set call is what makes the
    // panel read the payload. The store must hold a record beforehand, as it is used without a
    // null check.
    auto setWorld = [&](const std::string& payload) {
        auto record = store().wordAnnoucementData();
        record->payloadField = payload;
        store().setWordAnnoucementData(record);
    };
    // Raises a guild reply directly on the store, where code "0" means success. The text goes into
    // the XML unescaped, so it must not contain quotes, ampersands or angle brackets.
    auto guild = [&](const std::string& code, const std::string& text) {
        auto record = std::make_shared<AnnouncementData>();
        record->setRespond(code);
        record->setAllMessageXML("<msgs><msg value=\"" + text + "\"/></msgs>");
        ObjectDataEvent done(AnnouncementData::GET_ANNOUNCEMENT_DATA_COMPLETE, false, false, record);
        store().raise(done);
    };
    // Drops whatever was requested during set-up, so the list compared below holds only what
    // expanding asks for.
    requests->calls.clear();
    setWorld("<msgs><msg value=\"A\"/></msgs>");
    EXPECT_EQ(panel->tab->announcement(), "") << "collapsed: ignored";
    panel->setIsCollapse(false);
    EXPECT_EQ(requests->calls, (Texts{"getWorldAnnoucement"})) << "expanding asks again";
    setWorld("<msgs><msg value=\"Double xp\"/><msg value=\"New wing\"/></msgs>");
    // Each world message is followed by five spaces, the last one too; the guild text further down
    // is shown without any.
    EXPECT_EQ(panel->tab->announcement(), "Double xp     New wing     ");
    setWorld("<msgs><msg");
    EXPECT_EQ(panel->tab->announcement(), "Double xp     New wing     ") << "not a document: the ticker stays";
    guild("1", "no");
    EXPECT_EQ(panel->tab->announcement(), "Double xp     New wing     ") << "a failed guild read changes nothing";
    guild("0", "Rally at dusk");
    EXPECT_EQ(panel->tab->announcement(), "Rally at dusk");
    requests->calls.clear();
    panel->setCurrentChatSelected(panel->partyChatBtn);
    EXPECT_TRUE(requests->calls.empty()) << "the party channel asks nothing";
    EXPECT_EQ(panel->tab->announcement(), "Rally at dusk");
    // A valid document without messages clears and stops the ticker, unlike the cut-off one above,
    // which left the old text in place.
    setWorld("<msgs/>");
    EXPECT_EQ(panel->tab->announcement(), "");
    EXPECT_FALSE(panel->tab->isRunning());
}

// The test keeps its own pointer to the panel, so the panel outlives its removal from the stage
// and can still be called with its histories gone.
TEST_F(ChatTabTest, LeavingTheStageDiscardsTheHistoriesAndLaterBatchesTouchNothing) {
    panel->setIsCollapse(false);
    stage->removeChild(panel);
    EXPECT_FALSE(panel->worldChatHistory);
    // The panel is still expanded here but has no history to fill. The update must cope with that
    // and still put the line into the two-line store.
    worldBatch({"late"});
    panel->setIsCollapse(true);
    EXPECT_EQ(texts(panel->smallChatArray(ChatTab::WORLD_CHAT)), (Texts{"late"}));
}
