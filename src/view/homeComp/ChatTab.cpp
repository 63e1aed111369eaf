/*
 * Builds the chat panel and moves it between a collapsed strip and an expanded view of one of
 * three channels. The channels_ table ties each channel's label and button name to its history,
 * its waiting batch and its last two lines, so the same code serves all three. updateChat feeds a
 * batch to the two-line store and, if that history is on show, to the history; otherwise the batch
 * stays for showWaiting. setIsCollapse starts a change of state, and onHeightChange moves the
 * frame once a history reports its height. The constructor creates the parts before it selects a
 * channel.
 */
#include "view/homeComp/ChatTab.h"

#include <algorithm>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/AnnouncementData.h"
#include "model/home/HomeData.h"
#include "model/social/ChatPayload.h"
#include "model/social/WorldAnnoucementData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/chat/ChatNameRow.h"
#include "view/chat/ChatRowText.h"
#include "view/chat/ToggleChatHistory.h"
#include "view/homeComp/ChatInput.h"
#include "view/homeComp/ChatRequests.h"
#include "view/homeComp/Tab.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// Places inside the frame.
constexpr double HISTORY_X = 10;
constexpr double HISTORY_Y = Tab::BODY_Y + 10;
constexpr double INPUT_X = 20;
// 586 below the top of the frame's body.
constexpr double INPUT_Y = Tab::BODY_Y + 644 - 58;
constexpr double EXPAND_X = 592;
constexpr double EXPAND_Y = Tab::BODY_Y + 12;
// Expanded, the button sits in the row of the channel menu, clear of the history.
constexpr double EXPANDED_BUTTON_Y = -48;
// The channel menu, above the expanded frame.
constexpr double MENU_X = 10;
// Comes to -105: the expanded frame's top at -55, less 50.
constexpr double MENU_Y = ChatTab::EXPANDED_FRAME_Y - 50;

// A row of the 2-line view: label, name and text side by side on one line.
std::shared_ptr<qor::Sprite> smallRow(const FieldMap& line, const char* label) {
    const std::string id = line.textOr("userId");
    // A line without a user id is a system line: it gets the update label and no name. appendLine
    // applies the same test for the histories.
    const bool system = id.empty();
    auto row = std::make_shared<qor::Sprite>();
    row->setMouseChildren(false);
    auto labelTxt = ChatRowText::line(system ? ChatTab::UPDATE_CHAT : label,
                                      system ? ChatRowText::SYSTEM_COLOUR : ChatRowText::LABEL_COLOUR, true);
    row->addChild(labelTxt);
    // x runs along the row: with a label 40 wide the name starts at 42, and with a name 60 wide
    // the text starts at 106. A system line puts its text straight after the label.
    double x = labelTxt->width() + 2;
    if (!system) {
        auto name = std::make_shared<ChatNameRow>(line.textOr("userName") + ":", "", false);
        name->setX(x);
        row->addChild(name);
        x += name->width() + 4;
    }
    auto text = ChatRowText::line(line.textOr("content"), ChatRowText::TEXT_COLOUR, false);
    text->setX(x);
    row->addChild(text);
    return row;
}

}  // namespace

// The histories are stored as member pointers because they do not exist yet; createHistories fills
// them in later through this table. The lambdas capture nothing, which lets them convert to the
// plain function pointers of Channel.
ChatTab::ChatTab()
    : channels_{{
          {WORLD_CHAT, WORLD, &ChatTab::worldChatHistory, [] { return store().newWorldChat(); },
           [] { store().setNewWorldChat(nullptr); }, {}},
          {GUILD_CHAT, GUILD, &ChatTab::guildChatHistory, [] { return store().newGuildChat(); },
           [] { store().setNewGuildChat(nullptr); }, {}},
          {PARTY_CHAT, PARTY, &ChatTab::partyChatHistory, [] { return store().newPartyChat(); },
           [] { store().setNewPartyChat(nullptr); }, {}},
      }} {
    setName("chatTab");
    // Only the panel's controls take taps; the rest of its area lets them through.
    setMouseEnabled(false);
    createFrame();
    createExpandButton();
    createMenus();
    createSmallView();
    createHistories();
    createInput();
    tab->addChild(chatInputText);
    for (const auto& history : {worldChatHistory, guildChatHistory, partyChatHistory}) tab->addChild(history);
    tab->addChild(expandButton);
    // Needs the buttons and histories made above. It makes the world history visible, so the loop
    // after it hides all three again for the collapsed start.
    setCurrentChatSelected(worldChatBtn);
    for (const auto& history : {worldChatHistory, guildChatHistory, partyChatHistory}) history->setVisible(false);
    setIsCollapse(true);
}

ChatTab::~ChatTab() = default;

void ChatTab::createFrame() {
    tab = std::make_shared<Tab>();
    // Title bar, height and position match the collapsed state the constructor ends in.
    tab->hideTopView();
    tab->setWPannel(PANEL_WIDTH);
    tab->setHPannel(ToggleChatHistory::SMALL_HEIGHT);
    tab->setY(COLLAPSED_FRAME_Y);
    addChild(tab);
}

void ChatTab::createExpandButton() {
    auto art = ArtLibrary::create(EXPAND_CLASS, kindName());
    expandButton = std::dynamic_pointer_cast<qor::MovieClip>(art);
    if (!expandButton) {
        qor::logWarn("ChatTab: the art \"", EXPAND_CLASS, "\" is not a clip of two frames; the panel shows no expand "
                     "button (check the chat module)");
        // An empty clip keeps expandButton non-null, since setIsCollapse and onHeightChange use it
        // unchecked.
        expandButton = std::make_shared<qor::MovieClip>();
    }
    expandButton->setName("expandButton");
    expandButton->gotoAndStop(1);
    expandButton->setPosition(EXPAND_X, EXPAND_Y);
    expandButton->setButtonMode(true);
    expandButton->setMouseChildren(false);
    // Raw this: the subscription is a member and ends with the panel.
    uiSubs_ += expandButton->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { setIsCollapse(!isCollapse_); });
}

void ChatTab::createMenus() {
    chatMenus = ArtLibrary::create(MENU_CLASS, kindName());
    chatMenus->setName("chatMenus");
    chatMenus->setPosition(MENU_X, MENU_Y);
    chatMenus->setVisible(false);
    addChild(chatMenus);
    // Finds one channel button and makes a tap on it dispatch the given event with the button as
    // data. The tap does not change the selection itself; that takes a call to
    // setCurrentChatSelected.
    auto button = [this](const char* name, const char* event) {
        auto found = chatMenus->findByPath(name);
        if (!found) {
            qor::logWarn("ChatTab: the channel menu \"", MENU_CLASS, "\" has no \"", name,
                         "\"; that channel cannot be tapped (check the chat module)");
            auto placeholder = std::make_shared<qor::Sprite>();
            // The placeholder carries the channel's button name because setCurrentChatSelected
            // finds the channel by that name; the channel can still be selected from code.
            placeholder->setName(name);
            chatMenus->addChild(placeholder);
            found = placeholder;
        }
        if (auto sprite = std::dynamic_pointer_cast<qor::Sprite>(found)) {
            sprite->setButtonMode(true);
            sprite->setMouseChildren(false);
        }
        // Weak, because a strong pointer held by the button's own listener would keep the button
        // alive.
        std::weak_ptr<qor::DisplayObject> weak = found;
        // Raw this: the subscription is a member and ends with the panel.
        uiSubs_ += found->addEventListener(qor::MouseEvent::CLICK, [this, weak, event](qor::Event&) {
            auto tapped = weak.lock();
            if (!tapped) return;
            ObjectDataEvent selected(event, false, false, tapped);
            dispatchEvent(selected);
        });
        return found;
    };
    worldChatBtn = button(WORLD, WORLD_CHAT_SELECTED);
    guildChatBtn = button(GUILD, GUILD_CHAT_SELECTED);
    partyChatBtn = button(PARTY, PARTY_CHAT_SELECTED);
}

void ChatTab::createSmallView() {
    smallChatView = std::make_shared<ScrollViewVosk>();
    smallChatView->setName("smallChatView");
    smallChatView->isResetScroll = false;
    // Starts hidden; onHeightChange shows it when a history reports the small height.
    smallChatView->setVisible(false);
    // The collapsed strip lies over the bottom of the screens the hub opens: only its expand button
    // takes taps, the 2-line view and the frame's art let them through.
    smallChatView->setMouseEnabled(false);
    smallChatView->setMouseChildren(false);
    tab->setMouseEnabled(false);
    tab->content->setMouseEnabled(false);
    tab->content->setMouseChildren(false);
    tab->addChild(smallChatView);
    if (tab->smallChatContainer) smallChatView->setData(tab->smallChatContainer, 0);
}

void ChatTab::createHistories() {
    for (auto& channel : channels_) {
        auto history = std::make_shared<ToggleChatHistory>();
        // Gives "worldBtnHistory" for the world channel, for example.
        history->setName(std::string(channel.button) + "History");
        history->setPosition(HISTORY_X, HISTORY_Y);
        std::weak_ptr<ToggleChatHistory> weak = history;
        // Raw this: the subscriptions are members and end with the panel.
        historySubs_ += history->addEventListener(ToggleChatHistory::HEIGHT_CHATHISTORY_CHANGE, [this, weak](qor::Event& e) {
            auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
            // A height event whose target is some other object is ignored; only the history's own
            // height may move the frame.
            if (de && de->target() == weak.lock().get()) onHeightChange(e);
        });
        historySubs_ += history->addEventListener(CHAT_NAME_ROW_CLICK, [this, weak](qor::Event&) {
            if (auto h = weak.lock()) onNameClick(*h);
        });
        // Sets worldChatHistory, guildChatHistory or partyChatHistory, whichever this table entry
        // points at.
        this->*channel.history = history;
    }
}

void ChatTab::createInput() {
    chatInputText = std::make_shared<ChatInput>();
    chatInputText->setPosition(INPUT_X, INPUT_Y);
    chatInputText->setVisible(false);
}

// ---- channels ----

ChatTab::Channel* ChatTab::channelOf(const std::string& label) {
    // Looks up by label, such as "[World]", while channelOfButton takes the button name, such as
    // "worldBtn". Both return null for an unknown key, and otherwise a pointer into channels_, so
    // results can be compared by address.
    for (auto& c : channels_) {
        if (label == c.label) return &c;
    }
    return nullptr;
}

ChatTab::Channel* ChatTab::channelOfButton(const std::string& buttonName) {
    for (auto& c : channels_) {
        if (buttonName == c.button) return &c;
    }
    return nullptr;
}

// Worked out from the selected button each time, so there is no second record to keep in step.
// Null while nothing is selected.
ChatTab::Channel* ChatTab::selected() { return channelOfButton(selectedChannel()); }

std::string ChatTab::selectedChannel() const { return currentChatSelected_ ? currentChatSelected_->name() : ""; }

// A null result may be passed on to setCurrentChatSelected, which logs it and keeps the current
// selection.
std::shared_ptr<qor::DisplayObject> ChatTab::buttonNamed(const std::string& name) const {
    if (name == WORLD) return worldChatBtn;
    if (name == GUILD) return guildChatBtn;
    if (name == PARTY) return partyChatBtn;
    return nullptr;
}

const FieldList& ChatTab::smallChatArray(const std::string& label) const {
    // The static empty list gives an unknown label something valid to refer to. For a known label
    // the caller gets the live store, which the next updateChat may change.
    static const FieldList none;
    for (const auto& c : channels_) {
        if (label == c.label) return c.small;
    }
    return none;
}

void ChatTab::setCurrentChatSelected(const std::shared_ptr<qor::DisplayObject>& button) {
    // Checked before anything is touched, so a null or foreign button leaves the old selection
    // whole.
    Channel* channel = button ? channelOfButton(button->name()) : nullptr;
    if (!channel) {
        qor::logWarn("ChatTab: \"", button ? button->name() : std::string("(none)"),
                     "\" is not a channel button; the selection stays");
        return;
    }
    // The old button is released before the new one is locked. If both are the same button, the
    // reverse order would leave the selected one dimmed and tappable.
    if (currentChatSelected_) {
        currentChatSelected_->setAlpha(UNSELECTED_ALPHA);
        currentChatSelected_->setMouseEnabled(true);
    }
    button->setAlpha(1);
    button->setMouseEnabled(false);
    // Must come before askAnnouncement, which reads the selected channel from this field.
    currentChatSelected_ = button;
    if (currentChatHS) currentChatHS->setVisible(false);
    currentChatHS = this->*channel->history;
    askAnnouncement();
    // After onStageLeft the history pointers are null; the selection still changes, with no
    // history to show.
    if (!currentChatHS) return;
    currentChatHS->setVisible(true);
    // The state comes from the last reported height, not from isCollapse_. If the history then
    // reports the small height, onHeightChange hides it again and shows the two-line view.
    currentChatHS->setToggleChat(newHeight == ToggleChatHistory::SMALL_HEIGHT);
}

void ChatTab::askAnnouncement() {
    // The party channel asks for nothing, so the ticker keeps its text when that channel is
    // selected.
    const std::string name = selectedChannel();
    if (name == WORLD) {
        ChatRequests::current().getWorldAnnoucement();
    } else if (name == GUILD) {
        ChatRequests::current().getGuildAnnouncement(
            QORLogic::removeWhiteSpace(store().homeData()->realmGuildId.value_or("")));
    }
}

// ---- collapsing ----

void ChatTab::setIsCollapse(bool collapsed) {
    // Handles the menu, input box, button frame, title bar and announcements. The frame's position
    // and the switch between history and two-line view are left to onHeightChange.
    isCollapse_ = collapsed;
    if (currentChatHS) currentChatHS->setToggleChat(collapsed);
    chatMenus->setVisible(!collapsed);
    chatInputText->setVisible(!collapsed);
    if (collapsed) {
        expandButton->gotoAndStop(1);
        tab->hideTopView();
        listenAnnouncements(false);
    } else {
        expandButton->gotoAndStop(2);
        tab->showTopView();
        // Subscribed before asking, so a reply that arrives at once is not missed. The request is
        // repeated on each expansion because announcements that came in while collapsed were not
        // listened to.
        listenAnnouncements(true);
        askAnnouncement();
    }
}

void ChatTab::onHeightChange(qor::Event& event) {
    const auto height = ToggleChatHistory::newHeightOf(event);
    if (!height) return;
    // Stored for any height, but only the two end heights change the layout below.
    // setCurrentChatSelected and onStageEntered read this value to tell whether the panel is
    // collapsed.
    newHeight = *height;
    if (newHeight == ToggleChatHistory::LARGE_HEIGHT) {
        tab->setY(EXPANDED_FRAME_Y);
        tab->setHPannel(ToggleChatHistory::LARGE_HEIGHT);
        expandButton->setY(EXPANDED_BUTTON_Y);
        if (currentChatHS) currentChatHS->setVisible(true);
        smallChatView->setVisible(false);
        // Brings in the batch that updateChat left in the store while the panel was collapsed.
        if (Channel* channel = selected()) showWaiting(*channel);
    } else if (newHeight == ToggleChatHistory::SMALL_HEIGHT) {
        tab->setY(COLLAPSED_FRAME_Y);
        tab->setHPannel(ToggleChatHistory::SMALL_HEIGHT);
        expandButton->setY(EXPAND_Y);
        if (currentChatHS) currentChatHS->setVisible(false);
        smallChatView->setVisible(true);
    }
}

// ---- batches ----

void ChatTab::showWaiting(Channel& channel) {
    auto waiting = channel.waiting();
    auto history = this->*channel.history;
    // Returns before clearWaiting, so without a history the batch stays in the store.
    if (!history) return;
    if (waiting) {
        for (const FieldMap& line : *waiting) appendLine(*history, line, channel.label);
    }
    // Redrawn even though it may be hidden, so that it is up to date when the panel collapses.
    drawSmallView();
    channel.clearWaiting();
}

void ChatTab::updateChat(const std::string& label) {
    Channel* channel = channelOf(label);
    if (!channel) {
        qor::logWarn("ChatTab: updateChat for \"", label, "\", which is no channel; nothing is shown");
        return;
    }
    // A batch has two uses: its last lines go to the channel's two-line store in every state,
    // while the history takes it only when expanded and on show.
    auto batch = channel->waiting();
    if (!batch || batch->empty()) return;
    // Only the last two lines can survive the trimming: a batch of 5 starts at index 3, a batch of
    // 1 at index 0. The comparison keeps the unsigned subtraction from wrapping on short batches.
    const size_t from = batch->size() > SMALL_LINES ? batch->size() - SMALL_LINES : 0;
    for (size_t i = from; i < batch->size(); ++i) {
        // Every poll asks for the latest lines, so a quiet channel brings the same line again: the
        // store takes a line of a message id it already holds only once.
        const std::string mID = (*batch)[i].textOr("mID");
        // A line without a message id cannot be recognised as a repeat and is always taken.
        const bool held = !mID.empty() && std::any_of(channel->small.begin(), channel->small.end(),
                                                      [&](const FieldMap& kept) { return kept.textOr("mID") == mID; });
        // With A and B held and a batch of B and C, B is skipped and C added; the trimming then
        // drops A and leaves B and C.
        if (!held) channel->small.push_back((*batch)[i]);
    }
    while (channel->small.size() > SMALL_LINES) channel->small.erase(channel->small.begin());
    if (channel == selected()) drawSmallView();
    auto history = this->*channel->history;
    // The batch is left uncleared here on purpose of showWaiting, which appends it when the large
    // height is reported with this channel selected.
    if (!history || isCollapse_ || history != currentChatHS) return;
    history->setMaxElementInScrollView(int(batch->size()));
    // The history receives the whole batch; the check on message ids above concerns the two-line
    // store alone.
    for (const FieldMap& line : *batch) appendLine(*history, line, channel->label);
    channel->clearWaiting();
}

void ChatTab::appendLine(ToggleChatHistory& history, const FieldMap& line, const char* label) {
    const std::string id = line.textOr("userId");
    // A system line is passed with empty name and id under the update label, whatever channel it
    // came in on.
    if (id.empty()) {
        history.appendText("", "", line.textOr("content"), UPDATE_CHAT, line.textOr("timeEllapse"));
    } else {
        history.appendText(line.textOr("userName"), id, line.textOr("content"), label, line.textOr("timeEllapse"));
    }
}

void ChatTab::drawSmallView() {
    // Rebuilt from the store each time; with no channel selected the view stays empty.
    smallChatView->removeAll();
    Channel* channel = selected();
    if (!channel) return;
    for (const FieldMap& line : channel->small) smallChatView->addRow(smallRow(line, channel->label));
    smallChatView->updateScroll(false);
}

std::vector<std::string> ChatTab::smallChatLines() const {
    std::vector<std::string> out;
    for (const auto& row : smallChatView->rowArray()) {
        auto holder = std::dynamic_pointer_cast<qor::DisplayObjectContainer>(row);
        // Rows that are not containers are left out, so positions in the result can differ from
        // those in rowArray().
        if (!holder) continue;
        std::string text;
        for (const auto& child : holder->children()) {
            std::shared_ptr<qor::TextField> field = std::dynamic_pointer_cast<qor::TextField>(child);
            // A name sits inside its ChatNameRow and is not itself a text field, so its inner
            // field is read instead. The parts are joined by single blanks, as in "[World] Ann:
            // hello".
            if (auto name = std::dynamic_pointer_cast<ChatNameRow>(child)) field = name->nameTxt();
            if (!field) continue;
            if (!text.empty()) text += " ";
            text += field->text();
        }
        out.push_back(text);
    }
    return out;
}

// ---- names and announcements ----

void ChatTab::onNameClick(ToggleChatHistory& history) {
    // Copied before the dispatch: the event carries no data, so listeners read the user id from
    // this field.
    currentUserId = history.currentUserId;
    dispatchEvent(CHAT_NAME_ROW_CLICK, false);
}

void ChatTab::listenAnnouncements(bool on) {
    // Clearing first means a repeated call with true does not subscribe twice.
    announcementSubs_.clear();
    if (!on) return;
    // Raw this: the subscriptions are members and end when the panel collapses or goes.
    announcementSubs_ +=
        store().subscribe(MainData::UPDATE_WORLD_ANNOUCEMENT_DATA, [this](qor::Event&) { onWorldAnnouncement(); });
    announcementSubs_ += store().subscribe(AnnouncementData::GET_ANNOUNCEMENT_DATA_COMPLETE,
                                           [this](qor::Event& e) { onGuildAnnouncement(e); });
}

void ChatTab::onWorldAnnouncement() {
    const auto messages = ChatPayload::read(store().wordAnnoucementData()->payloadField.value_or(""));
    if (!messages) {
        qor::logWarn("ChatTab: the world announcement is not a well-formed document; the ticker stays");
        return;
    }
    std::string text;
    // The gap follows the last message too: A and B give A, five blanks, B, five blanks. An empty
    // list gives an empty ticker.
    for (const FieldMap& msg : *messages) text += msg.textOr("value") + ANNOUNCEMENT_GAP;
    tab->setAnnoucement(text);
}

void ChatTab::onGuildAnnouncement(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    std::shared_ptr<AnnouncementData> record;
    if (data) {
        if (const auto* held = data->dataAs<std::shared_ptr<AnnouncementData>>()) record = *held;
    }
    // A missing record, data of another type or any answer other than "0" leaves the ticker as it
    // is.
    if (!record || QORLogic::removeWhiteSpace(record->respond().value_or("")) != "0") return;
    tab->setAnnoucement(record->getAllMessage());
}

// ---- stage ----

void ChatTab::onStageEntered() {
    // Runs its work on the first entry only; later entries change nothing.
    if (!firstStage_) return;
    firstStage_ = false;
    // Read once before the loop, so a height reported by one history cannot change what the next
    // one is told.
    const bool collapsed = newHeight == ToggleChatHistory::SMALL_HEIGHT;
    for (const auto& history : {worldChatHistory, guildChatHistory, partyChatHistory, currentChatHS}) {
        if (history) history->setToggleChat(collapsed);
    }
}

void ChatTab::onStageLeft() {
    // Subscriptions go first, so removing the histories cannot call back into onHeightChange or
    // onNameClick. The histories are not built again, as createHistories runs only in the
    // constructor; later code must expect null pointers.
    announcementSubs_.clear();
    historySubs_.clear();
    // Goes through the members' addresses, because resetting copies would leave the members set.
    for (auto* history : {&worldChatHistory, &guildChatHistory, &partyChatHistory}) {
        if (*history && (*history)->parent()) (*history)->removeFromParent();
        history->reset();
    }
    currentChatHS.reset();
}
