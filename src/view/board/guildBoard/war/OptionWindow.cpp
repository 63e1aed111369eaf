/*
 * Offers the actions of a running war and carries a forfeit from the tap to its answer. The
 * forfeit button opens a confirm window, and the confirmation sends the request and keeps its
 * number in forfeitNumber_. That number ties the later steps together: it is 0 while nothing is
 * awaited, and answerForfeit acts only on a reply that carries it. The war status path closes this
 * window first and then raises an event that names the war and the side.
 */
#include "view/board/guildBoard/war/OptionWindow.h"

#include <pugixml.hpp>
#include <set>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/GetWarHistoryDetails.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/WarSummaryData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/war/WarNotice.h"
#include "view/board/guildBoard/war/WarTexts.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

}  // namespace

// A null page record is replaced by an empty one, so page_ is read without a check; summary_ may
// stay null and is tested in ownSide. The art must be added before wire runs, because wire looks
// its parts up in content.
OptionWindow::OptionWindow(std::shared_ptr<GuildPageInfoData> pageRecord,
                           std::shared_ptr<WarSummaryData> summary)
    : page_(pageRecord ? std::move(pageRecord) : std::make_shared<GuildPageInfoData>()),
      summary_(std::move(summary)) {
    setName("optionWindow");
    addContent(ART_CLASS);
    wire("forFeitWarBtn", &OptionWindow::onForfeit);
    wire("warStatus", &OptionWindow::onWarStatus);
    wire("closeBtn", &OptionWindow::onClose);
    // Raw this: the subscriptions are members, dropped when the window closes.
    subs_ += mainData.subscribe(ForfeitWarData::FORFEIT_WAR_DATA_COMPLETE,
                                [this](qor::Event& e) { onForfeitReply(e); });
    subs_ += addEventListener(CLOSE_COMPLETE, [this](qor::Event&) { release(); });
}

OptionWindow::~OptionWindow() = default;

void OptionWindow::wire(const char* part, void (OptionWindow::*action)()) {
    auto control = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!control) return;
    subs_ += control->addEventListener(qor::MouseEvent::CLICK, [this, action](qor::Event&) {
        if (isClosed()) return;
        // The action may close this window and release the last outside reference to it, so a
        // local one keeps the object alive until the call returns.
        auto keep = shared_from_this();
        (this->*action)();
    });
}

std::string OptionWindow::ownSide() const {
    // Ids are compared without white space, so "12 " and "12" name the same guild. Without a
    // summary the answer is the defender's side.
    const bool attacks = summary_ && trimmed(page_->realmGuildID) == trimmed(summary_->attackerRealmGuildID);
    return attacks ? GetWarHistoryDetails::GET_WAR_PLAYER_DATA_ATTACKER
                   : GetWarHistoryDetails::GET_WAR_PLAYER_DATA_DEFENDER;
}

void OptionWindow::onForfeit() {
    // Dropping the old subscription first means that a confirm window left from an earlier tap can
    // no longer send a forfeit.
    confirmSub_.reset();
    confirm_ = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription is a member, dropped when this window closes.
    confirmSub_ =
        confirm_->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onConfirmForfeit(); });
    WindowLayer::getInstance()->openWindow(confirm_);
    confirm_->setNotice(WindowText::get("confirmWindow", "forfeitWar", "Forfeit this war?"));
}

void OptionWindow::onConfirmForfeit() {
    if (isClosed()) return;
    // The subscription ends before the request goes out, so one confirm window sends at most one
    // forfeit.
    confirmSub_.reset();
    forfeitNumber_ = MainCommand::getInstance().guildCommand->forfeitWar(page_->realmGuildID.value_or(""));
}

void OptionWindow::onForfeitReply(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* held = data ? data->dataAs<std::shared_ptr<ForfeitWarData>>() : nullptr;
    if (held && *held) answerForfeit(**held);
}

bool OptionWindow::answerForfeit(const ForfeitWarData& reply, std::function<void()> afterNotice) {
    if (isClosed() || forfeitNumber_ == 0 || reply.requestNumber != forfeitNumber_) return false;
    // Cleared before any notice opens: a second delivery of the same reply then fails the test
    // above and returns false.
    forfeitNumber_ = 0;
    const std::string code = trimmed(reply.respond());
    auto keep = shared_from_this();
    auto windows = WindowLayer::getInstance();
    // This closes the option window as well, hence keep. It has to come before the notice, which
    // would otherwise be closed with the rest.
    windows->closeAllWindow();
    if (code.empty()) {
        WarNotice::show(WindowText::get("alertWindow", "connectionTimeout", "Connection timed out."),
                        WindowLayer::DEFAULT_TITLE, std::move(afterNotice));
    } else if (code == "0" || code == "1" || code == "2") {
        // Code "1" reads the text guildConfig/war/forfeitWar/forfeitWar1; a code outside these
        // three, such as "7", opens no notice.
        WarNotice::show(
            WarTexts::get("guildConfig/war/forfeitWar/forfeitWar" + code, "Forfeit answered " + code),
            WindowLayer::DEFAULT_TITLE, std::move(afterNotice));
    } else if (afterNotice) {
        afterNotice();
    }
    return true;
}

void OptionWindow::onWarStatus() {
    const std::string warId = page_->warID.value_or("");
    const std::string side = ownSide();
    auto keep = shared_from_this();
    // The war id and side are read before the close and the event is raised after it, so whatever
    // opens in answer finds this window already gone.
    close(NO_EFFECT);
    FieldMap details;
    details.set(GuildBoardEvents::WAR_ID, warId);
    details.set(GuildBoardEvents::WAR_DETAILS_PARAM, side);
    ObjectDataEvent open(GuildBoardEvents::OPEN_WAR_DETAILS, false, false, details);
    MainData::getInstance().raise(open);
}

void OptionWindow::onClose() { close(NO_EFFECT); }

void OptionWindow::release() {
    confirmSub_.reset();
    subs_.clear();
}
