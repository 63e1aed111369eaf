/*
 * Sends a guild's new description and reports the outcome after the editor itself is gone.
 * Clicking update sends the request, files its number in a store shared by all editors, and
 * replaces the open windows with the loading window. One static handler, subscribed while replies
 * are awaited, matches each reply to a filed number and replaces the windows with a notice.
 * Because the handler is static, it needs no living editor.
 */
#include "view/board/guildBoard/UpdateGuildInfoWindow.h"

#include <map>
#include <set>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/UpdateGuildInfoRespondData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/screen/HomeBattleLink.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

// What the editors sent, for the run: the guild of every update request, the requests still
// unanswered and the one answer that waits for them.
struct Updates {
    // Entries stay after the reply has come, so updatedGuild can still name the guild then; only
    // stopAwaiting removes them.
    std::map<UpdateGuildInfoWindow::RequestNumber, std::string> guildOf;
    std::set<UpdateGuildInfoWindow::RequestNumber> awaited;
    // Shared by all pending requests: made by an update that finds none active, ended when awaited
    // runs empty.
    qor::Subscription answer;
};

// Created on first use and kept until the program ends, so it outlives every editor.
Updates& updates() {
    static Updates kept;
    return kept;
}

}  // namespace

std::string UpdateGuildInfoWindow::updatedGuild(RequestNumber number) {
    auto it = updates().guildOf.find(number);
    return it == updates().guildOf.end() ? std::string() : it->second;
}

size_t UpdateGuildInfoWindow::awaitedReplies() { return updates().awaited.size(); }

void UpdateGuildInfoWindow::stopAwaiting() {
    updates().answer.reset();
    updates().awaited.clear();
    updates().guildOf.clear();
}

UpdateGuildInfoWindow::UpdateGuildInfoWindow(std::string realmGuildId)
    : realmGuildId_(std::move(realmGuildId)) {
    setName("updateGuildInfoWindow");
    addContent(ART_CLASS);
    newGuildNameTxt = ArtLibrary::part<qor::TextField>(content, "newGuildNameTxt", ART_CLASS);
    if (newGuildNameTxt) {
        newGuildNameTxt->setType(qor::TextFieldType::Input);
        newGuildNameTxt->setMaxChars(DESCRIPTION_WIDTH);
    }
    // Raw this: the subscriptions are members and end with the window.
    auto onClick = [this](const char* part, void (UpdateGuildInfoWindow::*fn)()) {
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            subs_ +=
                button->addEventListener(qor::MouseEvent::CLICK, [this, fn](qor::Event&) { (this->*fn)(); });
        }
    };
    onClick("updateBtn", &UpdateGuildInfoWindow::onUpdateClick);
    onClick("closeBtn", &UpdateGuildInfoWindow::onCloseClick);
}

UpdateGuildInfoWindow::~UpdateGuildInfoWindow() = default;

void UpdateGuildInfoWindow::onUpdateClick() {
    if (isClosed()) return;
    auto self = shared_from_this();
    // Not trimmed, and a text of the full width or longer goes whole.
    const std::string description = newGuildNameTxt ? newGuildNameTxt->text() : std::string();
    // The text follows the id with no separator. A description of 20 characters is followed by 280
    // blanks.
    const RequestNumber number = MainCommand::getInstance().guildCommand->updateGuildInfo(
        realmGuildId_ + QORLogic::addString(description, DESCRIPTION_WIDTH));
    auto& kept = updates();
    kept.guildOf[number] = realmGuildId_;
    kept.awaited.insert(number);
    if (!kept.answer.active()) {
        kept.answer =
            MainData::getInstance().subscribe(UpdateGuildInfoRespondData::UPDATE_GUILD_INFO_COMPLETE,
                                              &UpdateGuildInfoWindow::onUpdateGuildInfoComplete);
    }
    auto windows = WindowLayer::getInstance();
    // This closes the editor too, which is why self is held. The loading window must open
    // afterwards, or it would be closed with the rest.
    windows->closeAllWindow();
    windows->openLoadingWindow();
}

void UpdateGuildInfoWindow::onCloseClick() {
    auto self = shared_from_this();
    WindowLayer::getInstance()->closeAllWindow();
}

void UpdateGuildInfoWindow::onUpdateGuildInfoComplete(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* reply = data ? data->dataAs<std::shared_ptr<UpdateGuildInfoRespondData>>() : nullptr;
    if (!reply || !*reply) return;
    auto& kept = updates();
    // Erasing returns 0 for a number no editor sent and for one already answered, so a repeated
    // reply shows no second notice.
    if (kept.awaited.erase((*reply)->requestNumber) == 0) return;
    // With requests 7 and 8 pending, the reply to 7 leaves the subscription running and the reply
    // to 8 ends it.
    if (kept.awaited.empty()) kept.answer.reset();
    auto windows = WindowLayer::getInstance();
    // Takes down the loading window, and has to come before the notice, which it would otherwise
    // close as well.
    windows->closeAllWindow();
    const std::string code = QORLogic::removeWhiteSpace((*reply)->respond());
    if (code == "0") {
        windows->openAlertWindow(SUCCESS_NOTICE);
    } else if (HomeBattleLink::isCode(code)) {
        windows->openAlertWindow(FAILED_NOTICE);
    } else {
        // No reply reached the client: the connection notice says what happened.
        windows->openAlertWindow(
            WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
    }
}
