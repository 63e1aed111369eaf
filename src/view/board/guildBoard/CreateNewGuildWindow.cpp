/*
 * Sends guild creation requests from a small window and handles their replies apart from it. A tap
 * stores the typed name under its request number in a map shared by the whole class, and a single
 * shared subscription waits for the answers. The static reply handler looks the number up, updates
 * the model store on success, then closes the windows and shows a notice. The subscription is
 * active only while the map has entries.
 */
#include "view/board/guildBoard/CreateNewGuildWindow.h"

#include <map>

#include "control/MainCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/CreateNewGuildData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/screen/HomeBattleLink.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

struct CreateCode {
    const char* code;
    const char* notice;
};
constexpr CreateCode CREATE_CODES[] = {
    {"0", "You have successful created a guild"},    {"1", "Failed. Same Guild Name Exist."},
    {"2", "Failed. Player insufficient money"},      {"3", "Failed. Player insufficent Level"},
    {"4", "Failed. Player insufficent dragonball."}, {"5", "Failed. Player currently in Guild"},
};

// The creations sent and not yet answered, by request number, with the name each sent (as typed).
std::map<GuildCommand::RequestNumber, std::string>& pending() {
    static std::map<GuildCommand::RequestNumber, std::string> sent;
    return sent;
}

// The answer to those creations; it outlives the windows that sent them.
qor::Subscription& answerSub() {
    static qor::Subscription sub;
    return sub;
}

}  // namespace

// Known codes take their text from the table. Another readable code is appended to the prefix, so
// "9" would give "Failed. 9". An empty result means no readable code came, and onCreateReply
// relies on that to choose the connection notice.
std::string CreateNewGuildWindow::noticeFor(const std::string& code) {
    for (const auto& c : CREATE_CODES) {
        if (code == c.code) return c.notice;
    }
    if (!HomeBattleLink::isCode(code)) return {};
    return FAILED_PREFIX + code;
}

std::size_t CreateNewGuildWindow::awaitingReplies() { return pending().size(); }

// The map and the subscription are dropped together. A reply that still arrives afterwards changes
// nothing and opens no notice.
void CreateNewGuildWindow::stopAwaiting() {
    pending().clear();
    answerSub().reset();
}

CreateNewGuildWindow::CreateNewGuildWindow() {
    setName("createNewGuildWindow");
    addContent(ART_CLASS);
    inputContent_ = ArtLibrary::part<qor::TextField>(content, "typeNameGuildBox.inputContent", ART_CLASS);
    // Raw this: the subscriptions are members and end with the window.
    if (auto create = ArtLibrary::part<qor::DisplayObject>(content, "createNewBtn", ART_CLASS)) {
        subs_ += create->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCreateClick(); });
    }
    if (auto close = ArtLibrary::part<qor::DisplayObject>(content, "closeBtn", ART_CLASS)) {
        subs_ += close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCloseClick(); });
    }
}

CreateNewGuildWindow::~CreateNewGuildWindow() = default;

std::shared_ptr<qor::DisplayObject> CreateNewGuildWindow::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void CreateNewGuildWindow::onCreateClick() {
    if (isClosed()) return;
    nameSent_ = inputContent_ ? inputContent_->text() : std::string();
    hasSent_ = true;
    // Later taps reuse the running subscription, so one reply is not handled twice however many
    // requests are waiting.
    if (!answerSub().active()) {
        answerSub() = MainData::getInstance().subscribe(CreateNewGuildData::CREATE_NEW_GUILD_RESPOND,
                                                        [](qor::Event& e) { onCreateReply(e); });
    }
    // The shared command numbers every request of the run, so no two windows' requests share a number.
    const auto number =
        MainCommand::getInstance().guildCommand->createNewGuild(WelcomeBoard::nameField(nameSent_));
    // The name is stored per request because nameSent_ keeps just the last one. If requests 7 and
    // 8 carry "Foo" and "Bar" and reply 8 comes first, it takes "Bar" and leaves 7 waiting.
    pending()[number] = nameSent_;
}

void CreateNewGuildWindow::onCloseClick() {
    // Holds the window until the method returns, since closing all windows can release the last
    // other reference to it.
    auto self = weak_from_this().lock();
    WindowLayer::getInstance()->closeAllWindow();
}

void CreateNewGuildWindow::onCreateReply(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* held = data ? data->dataAs<std::shared_ptr<CreateNewGuildData>>() : nullptr;
    if (!held || !*held) return;
    const auto& reply = **held;
    auto it = pending().find(reply.requestNumber);
    if (it == pending().end()) return;
    // Copied before the erase, which destroys the string that the iterator points to.
    const std::string name = it->second;
    pending().erase(it);
    if (pending().empty()) answerSub().reset();
    auto& store = MainData::getInstance();
    const std::string code = QORLogic::removeWhiteSpace(reply.respond());
    if (code == "0") {
        // The id must be written before the name. setNewGuildName raises the guild change, and the
        // guild board reads realmGuildId while handling it to choose the page.
        store.homeData()->realmGuildId = QORLogic::removeWhiteSpace(reply.realmGuildID);
        // The guild board replaces its list by the new guild's page inside this write.
        store.setNewGuildName(name);
    }
    auto windows = WindowLayer::getInstance();
    // Closing comes before any notice opens, as the notice would otherwise be closed with the
    // rest.
    windows->closeAllWindow();
    const std::string notice = noticeFor(code);
    if (notice.empty()) {
        qor::logWarn("CreateNewGuildWindow: the creation of \"", name,
                     "\" got no readable answer; the player's guild is unchanged (is the game server up?)");
        windows->openAlertWindow(
            WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
        return;
    }
    windows->openAlertWindow(notice);
}
