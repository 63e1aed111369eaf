#include "view/board/guildBoard/war/InWar.h"

#include <algorithm>
#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/GetWarPlayerData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/WarCountDownData.h"
#include "model/guild/WarSummaryData.h"
#include "platform/core/Log.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/InWarRenderer.h"
#include "view/board/guildBoard/war/OptionWindow.h"
#include "view/board/guildBoard/war/UseItemWindow.h"
#include "view/board/guildBoard/war/WarTexts.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

GuildCommand& guild() { return *MainCommand::getInstance().guildCommand; }

std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text.value_or("")); }

// A reply whose code is empty never came back from the server (a lost or unreadable reply).
bool lost(const BaseQORData& record) { return trimmed(record.respond()).empty(); }

template <typename R>
std::shared_ptr<R> recordOf(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* record = data ? data->dataAs<std::shared_ptr<R>>() : nullptr;
    return record ? *record : nullptr;
}

// The kill total as a decimal number, leading zeros dropped ("00012" gives "12").
std::string killText(const Text& text) { return std::to_string(WarTexts::number(text.value_or(""))); }

}  // namespace

InWar::InWar(std::shared_ptr<GuildPageInfoData> pageRecord)
    : page_(std::make_shared<GuildPageInfoData>(pageRecord ? *pageRecord : GuildPageInfoData())) {
    setName("inWarBoard");
    guildId_ = trimmed(page_->realmGuildID);
    warId_ = trimmed(page_->warID);
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("fighterList");
    list_->classNameForItem = ScrollViewVosk::rowClass<InWarRenderer>();
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "opponentContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    for (const char* name :
         {"guildNameLeft", "totalKillLeft", "guildNameRight", "totalKillRight", "warTimeTxt"}) {
        if (auto field = textPart(name)) field->setText("");
    }
    // Raw this: the subscriptions are members, dropped when the board is released.
    subs_ += mainData.subscribe(WarSummaryData::WAR_SUMMARY_DATA_COMPLETE,
                                [this](qor::Event& e) { onSummary(e); });
    subs_ += mainData.subscribe(GetWarPlayerData::GET_WAR_PLAYER_DATA_RESPOND,
                                [this](qor::Event& e) { onFighters(e); });
    subs_ += mainData.subscribe(ForfeitWarData::FORFEIT_WAR_DATA_COMPLETE,
                                [this](qor::Event& e) { onForfeit(e); });
    wire("backButton", &InWar::onBack);
    wire("optionBtn", &InWar::onOption);
    wire("useItemBtn", &InWar::onUseItem);
    wire("refreshBtn", &InWar::onRefresh);
    summaryNumber_ = guild().getWarSummaryData(page_->warID.value_or(""));
    WindowLayer::getInstance()->openLoadingWindow();
}

InWar::~InWar() = default;

std::shared_ptr<qor::TextField> InWar::textPart(const char* name) const {
    return ArtLibrary::part<qor::TextField>(content, name, ART_CLASS);
}

bool InWar::clockRunning() const { return clock_ && clock_->running(); }
bool InWar::resyncRunning() const { return resync_ && resync_->running(); }

void InWar::wire(const char* part, void (InWar::*action)()) {
    auto control = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!control) return;
    subs_ += control->addEventListener(qor::MouseEvent::CLICK, [this, action](qor::Event&) {
        if (released_) return;
        auto keep = shared_from_this();
        (this->*action)();
    });
}

// ---- replies ----

void InWar::onSummary(qor::Event& event) {
    auto record = recordOf<WarSummaryData>(event);
    if (released_ || !record || record->requestNumber != summaryNumber_ || summary_) return;
    if (lost(*record)) {
        // No side is known: the list stays empty and the loading window times out with its notice.
        qor::logWarn("InWar: the war summary of ", warId_, " came back without a code; the board waits");
        return;
    }
    summary_ = record;
    const bool attacks = guildId_ == trimmed(summary_->attackerRealmGuildID);
    listedSide_ = attacks ? GetWarPlayerData::GET_WAR_PLAYER_DATA_DEFENDER
                          : GetWarPlayerData::GET_WAR_PLAYER_DATA_ATTACKER;
    fightersNumber_ = guild().getWarPlayerData(page_->warID.value_or(""), listedSide_);
    askCountDown();
    resync_ = std::make_unique<qor::Timer>(checkCountDownTime);
    resyncSub_ = resync_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { askCountDown(); });
    resync_->start();
    showNamesAndKills();
}

void InWar::showNamesAndKills() {
    auto set = [this](const char* name, const std::string& value) {
        if (auto field = textPart(name)) field->setText(value);
    };
    // Guild names are players' own words: plain text.
    set("guildNameLeft", trimmed(summary_->attackerGuildName));
    set("totalKillLeft", killText(summary_->attackerKill));
    set("guildNameRight", trimmed(summary_->opponentGuildName));
    set("totalKillRight", killText(summary_->defenderKill));
}

void InWar::onFighters(qor::Event& event) {
    auto record = recordOf<GetWarPlayerData>(event);
    if (released_ || !record || record->requestNumber != fightersNumber_) return;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    if (lost(*record)) {
        // The rows shown stay: a lost list says nothing about who fights.
        qor::logWarn("InWar: the fighters of side ", listedSide_,
                     " came back without a code; the list is kept");
        windows->openAlertWindow(
            WindowText::get("alertWindow", "connectionTimeout", "Connection timed out."));
        return;
    }
    // Highest level first, by the fixed-width text as received; equal levels keep the reply's order.
    std::vector<FieldMap> rows = record->numParticipant;
    std::stable_sort(rows.begin(), rows.end(), [](const FieldMap& a, const FieldMap& b) {
        return a.textOr("level") > b.textOr("level");
    });
    list_->removeAll();
    std::vector<std::any> data;
    data.reserve(rows.size());
    for (auto& row : rows) data.emplace_back(std::move(row));
    list_->setDataList(std::move(data));
}

void InWar::onForfeit(qor::Event& event) {
    auto record = recordOf<ForfeitWarData>(event);
    if (released_ || !record) return;
    const bool won = trimmed(record->respond()) == "0";
    // The options window that sent the forfeit shows its notice first; the page is read once the
    // notice has gone (the command lives for the whole run, the guild id is copied).
    std::function<void()> readPage;
    if (won) readPage = [guildId = page_->realmGuildID.value_or("")] { guild().getGuildPageInfo(guildId); };
    auto options = options_.lock();
    const bool answered = options && options->answerForfeit(*record, readPage);
    if (!answered) WindowLayer::getInstance()->closeAllWindow();
    if (won) closeBoard(!answered);
}

// ---- count-down ----

void InWar::askCountDown() {
    if (released_) return;
    // Raw this: the command drops the reply once the board has died; a released board ignores it.
    guild().startGetWarCountDown([this](std::shared_ptr<WarCountDownData> reply) { onCountDown(reply); },
                                 page_->warID.value_or(""), weak_from_this());
}

void InWar::onCountDown(const std::shared_ptr<WarCountDownData>& reply) {
    if (released_ || !reply) return;
    if (lost(*reply)) {
        // Zero seconds from a reply that never came would close a running war: keep the clock.
        qor::logWarn("InWar: the count-down of ", warId_,
                     " came back without a code; the clock keeps running");
        return;
    }
    totalSecond_ = std::max(0, reply->secondsLeft());
    stopGetWarCountDown();
    clock_ = std::make_unique<qor::Timer>(warCountDownTime);
    clockSub_ = clock_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { onClockTick(); });
    clock_->start();
}

void InWar::onClockTick() {
    if (released_) return;
    totalSecond_ = std::max(0, totalSecond_ - 1);
    if (auto field = textPart("warTimeTxt")) field->setText(QORLogic::convertToHHMMSS(totalSecond_));
    if (totalSecond_ == 0) {
        auto keep = shared_from_this();
        stopGetWarCountDown();
        closeBoard();
    }
}

void InWar::stopGetWarCountDown() {
    if (clock_) clock_->stop();
    clockSub_.reset();
    clock_.reset();
}

// ---- buttons ----

void InWar::onRefresh() {
    if (!summary_ || listedSide_.empty()) return;
    WindowLayer::getInstance()->openLoadingWindow();
    fightersNumber_ = guild().getWarPlayerData(page_->warID.value_or(""), listedSide_);
}

void InWar::onOption() {
    auto options = std::make_shared<OptionWindow>(page_, summary_);
    options_ = options;
    WindowLayer::getInstance()->openWindow(options);
}

void InWar::onUseItem() {
    WindowLayer::getInstance()->openWindow(std::make_shared<UseItemWindow>(page_, summary_));
}

void InWar::onBack() {
    auto keep = shared_from_this();
    dispatchEvent(BACK_BUTTON_CLICK);
    // The host answers by taking the board off (or by destroy): either way the board has closed.
    if (!closed_ && !parent()) closeBoard();
}

// ---- closing ----

void InWar::destroy() { closeBoard(); }

void InWar::closeBoard(bool readPage) {
    if (closed_) return;
    closed_ = true;
    auto keep = shared_from_this();
    release();
    if (parent()) removeFromParent();
    if (readPage) guild().getGuildPageInfo(page_->realmGuildID.value_or(""));
}

void InWar::release() {
    if (released_) return;
    released_ = true;
    stopGetWarCountDown();
    if (resync_) resync_->stop();
    resyncSub_.reset();
    resync_.reset();
    subs_.clear();
    // The rows go with the board: their button subscriptions end with them.
    if (list_) list_->removeAll();
}

void InWar::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    release();
}
