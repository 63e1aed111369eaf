/*
 * Runs the war panel as a loop driven by page records. onPageInfo filters a record and hands it to
 * render, which applies the Look computed by lookOf and asks for a count-down if the phase has
 * one. The reply starts the timer in onCountDown, and onTick counts down to zero and asks for the
 * page again, whose record starts the next round. Declaring war is a separate chain from click to
 * confirmation, request and matching reply, and a success also ends in a page read.
 */
#include "view/board/guildBoard/war/WarStatus.h"

#include <algorithm>
#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/DeclareWarData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/WarCountDownData.h"
#include "model/home/HomeData.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/GuildHomeEvents.h"
#include "view/board/guildBoard/war/AcceptRejectWar.h"
#include "view/board/guildBoard/war/WarNotice.h"
#include "view/board/guildBoard/war/WarTexts.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

constexpr const char* LABEL_PATH = "guildConfig/war/";

std::string trimmed(const Text& text) { return QORLogic::removeWhiteSpace(text); }

GuildCommand& guildCommand() { return *MainCommand::getInstance().guildCommand; }

}  // namespace

// Decides the look from the record alone and touches no panel state. ownGuildId must come already
// trimmed, as render passes it, because only the record's id is trimmed here.
WarStatus::Look WarStatus::lookOf(const GuildPageInfoData& record, const std::string& ownGuildId) {
    Look look;
    const std::string phase = trimmed(record.warStatus);
    if (phase == "N") {
        look.changes = true;
        look.frame = 1;
        const bool own = trimmed(record.realmGuildID) == ownGuildId;
        // Only an explicit "N" withholds the right to declare, while the right to answer below
        // needs an explicit "Y". A blank field therefore allows the first and denies the second.
        look.declareButton = !own && trimmed(record.playerAllowToDeclare) != "N";
        return look;
    }
    // The default Look has changes false, which makes render return before it touches the clip.
    if (phase != "D" && phase != "P" && phase != "W") return look;
    look.changes = true;
    look.clock = true;
    look.frame = 3;
    if (phase == "D") {
        look.labelKey = "timeDeclare";
        look.answerLink = trimmed(record.playerAllowToAccept) == "Y";
        // Frame 2 is the one that holds the answer link, so frame and link are chosen together.
        if (look.answerLink) look.frame = 2;
    } else if (phase == "P") {
        look.labelKey = "timePreparation";
    } else {
        look.labelKey = "timeInWar";
        look.announcesWar = true;
    }
    return look;
}

WarStatus::WarStatus() {
    setName("warStatus");
    addContent(ART_CLASS);
    clip_ = std::dynamic_pointer_cast<qor::MovieClip>(content);
    if (clip_) clip_->gotoAndStop(1);
    // Hidden until onPageInfo accepts a first record, so the bare art is not seen before there is
    // something to show.
    setVisible(false);
    // Raw this: every subscription is a member or lives in subs_, cleared when the panel leaves.
    if (auto declare = ArtLibrary::part<qor::DisplayObject>(content, "declareBtn", ART_CLASS)) {
        subs_ += declare->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onDeclareClick(); });
    }
    // The link stands on frame 2 only: it is reached there (the clip keeps it between frames).
    if (clip_) clip_->gotoAndStop(2);
    if (auto link = ArtLibrary::part<qor::DisplayObject>(content, "acceptRejectLinkBtn", ART_CLASS)) {
        subs_ += link->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onAnswerLinkClick(); });
    }
    // Back to the first frame after the visit to frame 2 that was needed to reach the link.
    if (clip_) clip_->gotoAndStop(1);
    subs_ += mainData.subscribe(GuildPageInfoData::GET_GUILD_PAGE_INFO_COMPLETE,
                                [this](qor::Event&) { onPageInfo(); });
}

WarStatus::~WarStatus() = default;

void WarStatus::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    stopGetWarCountDown();
    subs_.clear();
    declareSub_.reset();
    confirmSub_.reset();
    // Its absence also marks the panel as gone: onPageInfo returns at once when it is null.
    receiver_.reset();  // count-down replies from now on reach nothing
}

int WarStatus::currentFrame() const { return clip_ ? clip_->currentFrame() : 0; }

std::shared_ptr<qor::DisplayObject> WarStatus::part(const char* name) const {
    return content ? content->findByPath(name) : nullptr;
}

std::string WarStatus::shown(const char* name) const {
    auto field = std::dynamic_pointer_cast<qor::TextField>(part(name));
    return field ? field->text() : std::string();
}

void WarStatus::setText(const char* name, const std::string& text) const {
    if (auto field = ArtLibrary::part<qor::TextField>(content, name, ART_CLASS)) field->setText(text);
}

// Visibility and mouse input change together, so a hidden button cannot be clicked.
void WarStatus::showPart(const char* name, bool shown) const {
    if (auto p = ArtLibrary::part<qor::DisplayObject>(content, name, ART_CLASS)) {
        p->setVisible(shown);
        p->setMouseEnabled(shown);
    }
}

void WarStatus::stopGetWarCountDown() {
    if (!clock_) return;
    // The tick listener goes before the timer it listens to. Clearing clock_ last makes a repeated
    // call do nothing and clockRunning report false.
    clockSub_.reset();
    clock_->stop();
    clock_.reset();
}

void WarStatus::onPageInfo() {
    if (!receiver_) return;  // left the stage
    auto record = mainData.guilPageInfo();
    // Fixes the panel to the first guild seen when none was set, so later records of other guilds
    // are dropped by the next test.
    if (guildId_.empty()) guildId_ = record->askedGuildId;
    if (record->askedGuildId != guildId_) return;  // another guild's page
    page_ = record;
    setVisible(true);
    // The old count-down belongs to the previous record. It stops before render, which asks for a
    // new one if the phase has a clock.
    stopGetWarCountDown();
    render(*record);
}

void WarStatus::render(const GuildPageInfoData& record) {
    const Look look = lookOf(record, trimmed(mainData.homeData()->realmGuildId));
    if (!look.changes) return;
    if (clip_) clip_->gotoAndStop(look.frame);
    if (look.frame == 1) {
        showPart("declareBtn", look.declareButton);
        // A phase without a clock ends the run of growing waits, so the next count-down to reach
        // zero is followed by a re-read on its first zero tick.
        zeroWait_ = 0;
        rereadAtZero_ = false;
        return;
    }
    // Done after the frame change, because the link stands on frame 2.
    if (look.frame == 2) showPart("acceptRejectLinkBtn", true);
    // Plain text: the other guild's name is shown as it came, never read as markup.
    setText("challengeGuildName", trimmed(record.opponentGuildname));
    setText("inWarStatus", WarTexts::get(std::string(LABEL_PATH) + look.labelKey, look.labelKey));
    if (look.clock) {
        std::weak_ptr<const void> receiver = receiver_;
        // Raw this: the command drops the reply once receiver_ is gone, which the panel's leaving does.
        guildCommand().startGetWarCountDown(
            [this](std::shared_ptr<WarCountDownData> r) {
                if (r) onCountDown(*r);
            },
            trimmed(record.warID), receiver);
    }
    if (look.announcesWar) {
        // Holds the panel through the raise, in case a listener takes it off its parent.
        auto self = weak_from_this().lock();
        mainData.raise(GuildHomeEvents::OPEN_IN_WAR_BOARD);
    }
}

void WarStatus::onCountDown(const WarCountDownData& record) {
    // A negative remainder counts as no time left.
    totalSecond_ = std::max<int32_t>(0, record.secondsLeft());
    if (totalSecond_ > 0) {
        zeroWait_ = 0;
    } else if (rereadAtZero_) {
        // Grows only when the previous re-read was made at zero and again brought no time. The
        // first such reply sets 5, the next ones 10, 20 and 40, and then 80 is capped to 60.
        zeroWait_ = zeroWait_ == 0 ? ZERO_WAIT_FIRST : std::min(ZERO_WAIT_MAX, zeroWait_ * 2);
    }
    // Cleared once used, so a count-down that follows an ordinary page record does not lengthen
    // the wait.
    rereadAtZero_ = false;
    zeroTicks_ = 0;
    // At most one timer runs: a second reply replaces the clock instead of adding another that
    // would count twice as fast.
    stopGetWarCountDown();
    clock_ = std::make_unique<qor::Timer>(warCountDownTime);
    clockSub_ = clock_->subscribe(qor::Timer::TIMER, [this](qor::Event&) { onTick(); });
    clock_->start();
}

void WarStatus::onTick() {
    // The first tick comes one interval after the start, so a count-down of 3 shows 2, 1 and 0,
    // and the third tick already counts as the first at zero.
    totalSecond_ = std::max<int32_t>(0, totalSecond_ - 1);
    setText("timeTxt", QORLogic::convertToHHMMSS(totalSecond_));
    if (totalSecond_ > 0) return;
    // Keeps the timer ticking at zero until the wait is over. With zeroWait_ at 0 the limit is 1
    // and the first zero tick passes; with 5 it takes five.
    if (++zeroTicks_ < zeroWait()) return;
    stopGetWarCountDown();
    // Tells the next onCountDown that its reply follows a re-read at zero. The stopped clock sends
    // no second request in the meantime.
    rereadAtZero_ = true;
    rereadPage();
}

void WarStatus::rereadPage() {
    // Prefers the guild id in the page record and falls back to guildId_ when there is no page or
    // its id is blank.
    const std::string guild = page_ ? trimmed(page_->realmGuildID) : std::string();
    guildCommand().getGuildPageInfo(guild.empty() ? guildId_ : guild);
}

void WarStatus::onDeclareClick() {
    auto confirm = std::make_shared<ConfirmWindow>();
    // Kept in a member so that leaving the stage ends it: a confirmation given after that no
    // longer reaches the panel.
    confirmSub_ =
        confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onDeclareConfirmed(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(WarTexts::get("window/confirmWindow/declareWar", "Declare war on this guild?"));
}

void WarStatus::onDeclareConfirmed() {
    if (!page_) return;
    declareSub_ =
        mainData.subscribe(DeclareWarData::DECLARE_WAR_RESPOND, [this](qor::Event& e) { onDeclareReply(e); });
    // The number identifies this request. A later declaration overwrites it, so a reply to the
    // earlier one no longer matches.
    declareNumber_ =
        guildCommand().declareWar(trimmed(mainData.homeData()->realmGuildId), trimmed(page_->realmGuildID));
}

void WarStatus::onDeclareReply(qor::Event& e) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&e);
    const auto* held = data ? data->dataAs<std::shared_ptr<DeclareWarData>>() : nullptr;
    if (!held || !*held || (*held)->requestNumber != declareNumber_) return;  // another request's reply
    declareSub_.reset();
    const std::string code = trimmed((*held)->respond());
    if (code == "0") {
        // Copied into the follow-up, which may run when the panel no longer exists.
        const std::string guild = page_ ? trimmed(page_->realmGuildID) : guildId_;
        // The page is read again once the notice has closed (WarNotice).
        WarNotice::show(WarTexts::get("window/alertWindow/guild/successful/warDeclared", "warDeclared"),
                        WindowLayer::DEFAULT_TITLE,
                        [guild] { MainCommand::getInstance().guildCommand->getGuildPageInfo(guild); });
        return;
    }
    auto windows = WindowLayer::getInstance();
    // Must come before the alert is opened, or the refusal would be closed with the other windows.
    windows->closeAllWindow();
    windows->openAlertWindow(WarTexts::refusal("guildDeclareWar", code), DECLARE_TITLE);
}

void WarStatus::onAnswerLinkClick() {
    if (!page_) return;
    auto screen = std::make_shared<AcceptRejectWar>(page_);
    // Held weakly, so this field does not keep a closed challenge screen alive.
    challenge_ = screen;
    // The challenge screen is drawn in stage units: its origin is put on the stage's.
    const qor::Point origin = globalToLocal(qor::Point{0, 0});
    screen->setX(origin.x);
    screen->setY(origin.y);
    addChild(screen);
}
