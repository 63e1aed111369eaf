/*
 * Runs the home screen's chat between the model store, the chat panel and the request object. A
 * reply event from the store goes through readChannel, which checks the code, parses the payload,
 * stores a batch of display lines and remembers the last message id; the panel is told to update
 * only when that batch holds lines. Panel events go the other way and become requests, profile
 * events or layout changes. The handlers check released_, and chatTab_ where they need the panel,
 * so replies that arrive before createChatTab or after release do nothing. release is final, since
 * released_ is not set back.
 */
#include "view/screen/HomeChatLink.h"

#include <cstdlib>

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/ChatPayload.h"
#include "model/social/MessageStatusData.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "view/ArtLibrary.h"
#include "view/TextFocusInput.h"
#include "view/chat/ToggleChatHistory.h"
#include "view/homeComp/CharacterTab.h"
#include "view/homeComp/ChatInput.h"
#include "view/homeComp/ChatRequests.h"
#include "view/homeComp/ChatTab.h"
#include "view/screen/HomeHudLink.h"
#include "view/screen/HomeScreen.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

// A missing value counts as empty text, so callers can compare codes and ids without a separate
// null case.
std::string trimmed(const Text& value) { return QORLogic::removeWhiteSpace(value.value_or("")); }

// The realm id and the character id are joined with nothing between them: realm "12" and character
// "345" give "12345". onChatNameRowClick compares a sender's id with this form.
std::string ownId() {
    auto login = store().loginData();
    return trimmed(login->realmId) + trimmed(login->pCharId);
}

std::string guildId() { return trimmed(store().homeData()->realmGuildId); }

// In a guild: the five characters after the first three of the guild id read as a number other
// than 0.
bool inGuild() {
    // For "abc00042" the digits are "00042", which reads as 42 and means a guild; "abc00000" reads
    // as 0 and means none. The length check comes first because substr(3) throws on an id shorter
    // than three characters. Parsing stops at the first character that is not part of a number, so
    // "abc12x" still counts as 12.
    const std::string id = guildId();
    if (id.size() <= 3) return false;
    const std::string digits = id.substr(3, 5);
    char* end = nullptr;
    const double n = std::strtod(digits.c_str(), &end);
    return end && end != digits.c_str() && n != 0;
}

// Text that does not start with a number gives 0 instead of failing, and anything after the number
// is ignored. A value too large for the type is clamped to its limit by strtoll.
int64_t dateOf(const std::string& text) {
    char* end = nullptr;
    const long long n = std::strtoll(text.c_str(), &end, 10);
    return end && end != text.c_str() ? n : 0;
}

// Indexed by ChannelIndex, so the order must stay world, guild, party. The names appear in log
// lines only.
const char* const CHANNEL_NAMES[3] = {"world", "guild", "party"};

}  // namespace

// Starting at the small height makes the panel's first announcement of that height a no-op in
// onChatHistoryHeightChange.
HomeChatLink::HomeChatLink(HomeScreen& home) : home_(home), shownHeight_(ToggleChatHistory::SMALL_HEIGHT) {}

HomeChatLink::~HomeChatLink() = default;

void HomeChatLink::createChatTab() {
    // A new home screen starts with no batches of an earlier sign-in waiting.
    store().setNewWorldChat(nullptr);
    store().setNewGuildChat(nullptr);
    store().setNewPartyChat(nullptr);
    chatTab_ = std::make_shared<ChatTab>();
    auto& panel = *chatTab_;
    // Raw this: the subscriptions are members and end with release().
    panelSubs_ += panel.addEventListener(ToggleChatHistory::HEIGHT_CHATHISTORY_CHANGE, [this](qor::Event& e) {
        if (const auto height = ToggleChatHistory::newHeightOf(e)) onChatHistoryHeightChange(*height);
    });
    panelSubs_ += panel.addEventListener(ChatTab::CHAT_NAME_ROW_CLICK, [this](qor::Event& e) {
        // The target check accepts the event only when the panel itself sent it, not when it came
        // up from one of its children.
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == chatTab_.get()) onChatNameRowClick();
    });
    // One handler serves all three events. The channel is taken from the name of the button the
    // event carries, not from the event's type, and an event without a button is ignored.
    for (const char* event : {ChatTab::WORLD_CHAT_SELECTED, ChatTab::GUILD_CHAT_SELECTED, ChatTab::PARTY_CHAT_SELECTED}) {
        panelSubs_ += panel.addEventListener(event, [this](qor::Event& e) {
            auto* data = dynamic_cast<ObjectDataEvent*>(&e);
            const auto* button = data ? data->dataAs<std::shared_ptr<qor::DisplayObject>>() : nullptr;
            if (button && *button) onChangeChatTab((*button)->name());
        });
    }
    panelSubs_ += panel.chatInputText->addEventListener(TextFocusInput::USER_FILL_CONTENT, [this](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        if (const auto* line = data ? data->dataAs<std::string>() : nullptr) onAddChatSentence(*line);
    });
    // Without the marker in the home art the panel keeps its default position and is still added
    // to the layer.
    if (auto marker = ArtLibrary::part<qor::DisplayObject>(home_.content, "chatTabPosition", HomeScreen::ART_CLASS)) {
        panel.setPosition(marker->x() - 1, marker->y());
    }
    home_.chatTabLayer->setMouseEnabled(false);
    home_.chatTabLayer->addChild(chatTab_);
}

void HomeChatLink::subscribe() {
    auto& s = store();
    // Raw this: every subscription is a member and ends with release().
    storeSubs_ += s.subscribe(MainData::UPDATE_WORLD_CHAT_DATA, [this](qor::Event&) { onUpdateWorldChatData(); });
    storeSubs_ += s.subscribe(MainData::UPDATE_GUILD_CHAT_DATA, [this](qor::Event&) { onUpdateGuildChatData(); });
    storeSubs_ += s.subscribe(MainData::UPDATE_PARTY_CHAT_DATA, [this](qor::Event&) { onUpdatePartyChatData(); });
    storeSubs_ += s.subscribe(HomeScreen::CHANGE_CHAT_TAB_STATE, [this](qor::Event& e) { onChangeChatTabState(e); });
}

void HomeChatLink::release() {
    // The flag is set before anything is torn down, so a handler that runs during the teardown
    // returns at once. The subscriptions end before the panel leaves its parent, so its removal is
    // not heard here.
    released_ = true;
    storeSubs_.clear();
    panelSubs_.clear();
    if (chatTab_ && chatTab_->parent()) chatTab_->removeFromParent();
    chatTab_.reset();
}

// The empty name matches no channel, so onAddChatSentence sends nothing when there is no panel.
std::string HomeChatLink::selectedChannel() const { return chatTab_ ? chatTab_->selectedChannel() : std::string(); }

void HomeChatLink::select(const char* buttonName) {
    if (!chatTab_) return;
    chatTab_->setCurrentChatSelected(chatTab_->buttonNamed(buttonName));
}

void HomeChatLink::onLobbyChanged(bool onLobby) {
    if (released_ || !chatTab_) return;
    if (onLobby) {
        select(ChatTab::PARTY);
    } else if (selectedChannel() == ChatTab::PARTY) {
        select(ChatTab::WORLD);
    }
}

void HomeChatLink::collapse() {
    if (!released_ && chatTab_) chatTab_->setIsCollapse(true);
}

// ---- replies ----

bool HomeChatLink::readChannel(ChannelIndex index, const MessageStatusData& record, std::string& since) {
    // Only "0" is success. A reply without a code becomes "" here and is therefore handled as a
    // failure.
    const std::string code = trimmed(record.respond());
    if (code != "0") {
        noteFailure(index, code);
        return false;
    }
    const auto messages = ChatPayload::read(record.payloadField.value_or(""));
    // An unreadable payload leaves the failing flag, the stored batch and the last id as they
    // were, and is logged each time it happens.
    if (!messages) {
        qor::logWarn("HomeScreen: the ", CHANNEL_NAMES[index],
                     " chat reply is not a well-formed document; the panel keeps its lines");
        return false;
    }
    if (failing_[index]) {
        failing_[index] = false;
        qor::logInfo("HomeScreen: the ", CHANNEL_NAMES[index], " chat answers again");
    }
    auto batch = std::make_shared<FieldList>();
    // Read once, so every line of the batch measures its age from the same moment.
    const int64_t now = qor::EventLoop::main().clock().unixSeconds();
    for (const FieldMap& msg : *messages) {
        FieldMap line;
        line.set("content", ChatPayload::cleanLine(msg.textOr("value")));
        line.set("userName", msg.textOr("name"));
        line.set("userId", msg.textOr("pID"));
        line.set("timeEllapse", QORLogic::convertTimeToString(now, dateOf(msg.textOr("date"))));
        // Kept so the panel's two-line store can tell a line it already holds from a new one.
        line.set("mID", msg.textOr("mID"));
        batch->push_back(std::move(line));
        // Ends up as the id of the last message in the reply: ids 7, 8, 9 leave "9". An empty
        // reply skips the loop and keeps the earlier id.
        since = msg.textOr("mID");
    }
    // Taken before the batch is handed over, so the result does not depend on what the store does
    // with it. An empty batch is still stored, but the caller then skips the panel update.
    const bool any = !batch->empty();
    switch (index) {
        case WORLD: store().setNewWorldChat(batch); break;
        case GUILD: store().setNewGuildChat(batch); break;
        case PARTY: store().setNewPartyChat(batch); break;
    }
    return any;
}

// The flag makes a run of failures log once, and the party notice open once, however often the
// poll repeats. readChannel clears it after the next readable success.
void HomeChatLink::noteFailure(ChannelIndex index, const std::string& code) {
    if (failing_[index]) return;
    failing_[index] = true;
    qor::logWarn("HomeScreen: the ", CHANNEL_NAMES[index], " chat read failed (code \"", code,
                 "\"); the panel keeps its lines and the poll asks again");
    if (index == PARTY) WindowLayer::getInstance()->openAlertWindow(PARTY_CHAT_FAILED);
}

void HomeChatLink::onUpdateWorldChatData() {
    if (released_ || !chatTab_) return;
    if (readChannel(WORLD, *store().worldChatData(), currentMID_)) chatTab_->updateChat(ChatTab::WORLD_CHAT);
}

void HomeChatLink::onUpdateGuildChatData() {
    if (released_ || !chatTab_) return;
    if (readChannel(GUILD, *store().guildChatData(), currentGuildMID_)) chatTab_->updateChat(ChatTab::GUILD_CHAT);
}

void HomeChatLink::onUpdatePartyChatData() {
    // The lobby check drops a party reply that arrives after the player has left, and
    // currentPartyMID_ stays unchanged.
    if (released_ || !chatTab_ || !home_.isOnLobby()) return;
    if (readChannel(PARTY, *store().partyChatData(), currentPartyMID_)) chatTab_->updateChat(ChatTab::PARTY_CHAT);
}

// ---- the panel's events ----

void HomeChatLink::onChatHistoryHeightChange(int newHeight) {
    if (released_) return;
    // Any other height is ignored without being remembered, so shownHeight_ holds only one of
    // these two values.
    if (newHeight != ToggleChatHistory::LARGE_HEIGHT && newHeight != ToggleChatHistory::SMALL_HEIGHT) return;
    // Every selection and stage entry announces the height again; only a change lays the hub out,
    // so a screen that hid the figure keeps it hidden.
    if (newHeight == shownHeight_) return;
    shownHeight_ = newHeight;
    const bool show = newHeight == ToggleChatHistory::SMALL_HEIGHT;
    if (home_.background) home_.background->setVisible(show);
    home_.characterLayer->setVisible(show);
    home_.characterTab().panel()->setVisible(show);
    home_.partyTabLayer->setVisible(show);
}

void HomeChatLink::onChatNameRowClick() {
    if (released_ || !chatTab_) return;
    // Copied before the events are raised, so a listener that changes the panel cannot change the
    // id in use.
    const std::string id = chatTab_->currentUserId;
    if (id == ownId()) {
        store().raise(HomeScreen::OPEN_PROFILE_SCREEN);
        return;
    }
    FieldMap player;
    player.set("realmPlayerID", id);
    ObjectDataEvent open(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
    store().raise(open);
}

void HomeChatLink::onChangeChatTab(const std::string& buttonName) {
    if (released_ || !chatTab_) return;
    // Must come before the refusals below, or it would close the notice they have just opened.
    WindowLayer::getInstance()->closeAllWindow();
    auto& requests = ChatRequests::current();
    if (buttonName == ChatTab::WORLD) {
        // An empty id is passed instead of currentMID_, so the remembered position plays no part
        // in a request made by a channel button.
        requests.getWorldChat("");
        requests.getWorldAnnoucement();
    } else if (buttonName == ChatTab::GUILD) {
        // Returning here skips the select call at the end, so a refused channel is not selected by
        // this method and no request is sent.
        if (!inGuild()) {
            WindowLayer::getInstance()->openAlertWindow(WindowText::get("alertWindow", NOT_ON_GUILD_KEY, NOT_ON_GUILD));
            return;
        }
        requests.getGuildChat(guildId(), "");
        requests.getGuildAnnouncement(guildId());
    } else if (buttonName == ChatTab::PARTY) {
        if (!home_.isOnLobby()) {
            WindowLayer::getInstance()->openAlertWindow(NOT_IN_PARTY);
            return;
        }
        requests.getPartyChat("");
    } else {
        return;
    }
    // Unknown names have already returned, so the last branch can only be the party channel.
    select(buttonName == ChatTab::WORLD ? ChatTab::WORLD : buttonName == ChatTab::GUILD ? ChatTab::GUILD : ChatTab::PARTY);
}

void HomeChatLink::onAddChatSentence(const std::string& text) {
    if (released_ || text.empty()) return;
    auto& requests = ChatRequests::current();
    // The channel is read at the moment of sending, so a line goes to whichever channel is
    // selected then. Only empty text is stopped above; a line of spaces is sent.
    const std::string channel = selectedChannel();
    if (channel == ChatTab::WORLD) {
        requests.sendWorldChat(text);
    } else if (channel == ChatTab::GUILD) {
        requests.sendGuildChat(guildId(), text);
    } else if (channel == ChatTab::PARTY) {
        requests.sendPartyChat(text);
    }
}

void HomeChatLink::onChangeChatTabState(qor::Event& event) {
    if (released_ || !chatTab_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    // An event that carries no bool counts as false and hides the layer.
    const bool* visible = data ? data->dataAs<bool>() : nullptr;
    // The chat layer holds only the panel, and the hub shows that layer again on every way back
    // home; a hidden panel inside a shown layer would stay hidden after a profile's back.
    home_.chatTabLayer->setVisible(visible && *visible);
}
