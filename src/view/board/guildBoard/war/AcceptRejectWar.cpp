/*
 * Carries the player's answer to a declared war through a chain of callbacks: a button tap runs
 * ask(), its confirmation runs answer(), and the matching reply runs onReply(). The last two share
 * selection_ and requestNumber_, which tie a reply to the answer that was sent. Every way out, by
 * button, by reply or by removal from the stage, ends in release(), which drops the subscriptions
 * that hold a raw this.
 */
#include "view/board/guildBoard/war/AcceptRejectWar.h"

#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/AcceptRejectWarData.h"
#include "model/guild/GuildPageInfoData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/WarNotice.h"
#include "view/board/guildBoard/war/WarTexts.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

// A null record becomes an empty one, so page_ is never null and the other methods read it
// unchecked.
AcceptRejectWar::AcceptRejectWar(std::shared_ptr<GuildPageInfoData> pageRecord)
    : page_(pageRecord ? std::make_shared<GuildPageInfoData>(*pageRecord)
                       : std::make_shared<GuildPageInfoData>()) {
    setName("acceptRejectWar");
    addContent(ART_CLASS);
    // Plain text: guild names are shown as they came, never read as markup.
    if (auto f = ArtLibrary::part<qor::TextField>(content, "guildName1", ART_CLASS)) {
        f->setText(QORLogic::removeWhiteSpace(page_->guildName));
    }
    if (auto f = ArtLibrary::part<qor::TextField>(content, "guildName2", ART_CLASS)) {
        f->setText(QORLogic::removeWhiteSpace(page_->opponentGuildname));
    }
    // Raw this: the subscriptions are members, ended by release() or with the screen.
    auto wire = [this](const char* part, std::function<void()> action) {
        // A part missing from the art is skipped and the other buttons still get their listeners.
        if (auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS)) {
            buttonSubs_ += button->addEventListener(qor::MouseEvent::CLICK,
                                                    [action = std::move(action)](qor::Event&) { action(); });
        }
    };
    wire("acceptBtn", [this] { ask("acceptWar", "Accept the war?", AcceptRejectWarData::ACCEPT_PARAM); });
    wire("rejectBtn", [this] { ask("rejectWar", "Refuse the war?", AcceptRejectWarData::REJECT_PARAM); });
    wire("backButton", [this] { destroy(); });
    // Subscribed before any request exists; onReply() ignores what it hears until answer() has
    // stored a number.
    replySub_ = mainData.subscribe(AcceptRejectWarData::ACCEPT_REJECT_WAR_RESPOND,
                                   [this](qor::Event& e) { onReply(e); });
}

AcceptRejectWar::~AcceptRejectWar() = default;

// Gives an empty string for a missing part and for a part that is not a text field, so the result
// does not tell these from an empty text.
std::string AcceptRejectWar::shown(const char* part) const {
    auto f = std::dynamic_pointer_cast<qor::TextField>(content ? content->findByPath(part) : nullptr);
    return f ? f->text() : std::string();
}

void AcceptRejectWar::ask(const char* confirmKey, const char* fallback, const char* letter) {
    auto confirm = std::make_shared<ConfirmWindow>();
    const std::string chosen = letter;
    // One member holds the confirmation's subscription, so asking again replaces the listener of
    // the earlier window and only the latest one can send an answer.
    confirmSub_ =
        confirm->addEventListener(ConfirmWindow::CONFIRM, [this, chosen](qor::Event&) { answer(chosen); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(WarTexts::get(std::string("window/confirmWindow/") + confirmKey, fallback));
}

void AcceptRejectWar::answer(const std::string& letter) {
    selection_ = letter;
    // The number is known only once the call returns, so the reply has to be raised after that to
    // be matched.
    requestNumber_ = MainCommand::getInstance().guildCommand->acceptRejectWar(
        QORLogic::removeWhiteSpace(page_->realmGuildID), letter);
    WindowLayer::getInstance()->openLoadingWindow();
}

void AcceptRejectWar::onReply(qor::Event& e) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&e);
    const auto* held = data ? data->dataAs<std::shared_ptr<AcceptRejectWarData>>() : nullptr;
    // The test for 0 matters before the first answer: a record numbered 0 would otherwise equal
    // the initial requestNumber_ and close the screen.
    if (!held || !*held || requestNumber_ == 0 || (*held)->requestNumber != requestNumber_) return;
    const std::string code = QORLogic::removeWhiteSpace((*held)->respond());
    const std::string guildId = QORLogic::removeWhiteSpace(page_->realmGuildID);
    const std::string selection = selection_;
    // Keeps the screen alive to the end of this handler, since destroy() takes it off its parent;
    // the steps after it use only the locals copied above.
    auto self = weak_from_this().lock();
    destroy();
    // Must come before the notice is shown, or the notice would be closed with the other windows.
    WindowLayer::getInstance()->closeAllWindow();
    // The page is read again once the notice has closed (WarNotice).
    auto reread = [guildId] { MainCommand::getInstance().guildCommand->getGuildPageInfo(guildId); };
    if (code == "0") {
        const char* key = selection == AcceptRejectWarData::ACCEPT_PARAM ? "acceptWar" : "rejectWar";
        WarNotice::show(WarTexts::get(std::string("window/alertWindow/guild/successful/") + key, key),
                        WindowLayer::DEFAULT_TITLE, reread);
        return;
    }
    // An empty code also ends here, and the page is read again just as after a success.
    WarNotice::show(WarTexts::refusal("GuildWarConfirm", code), WindowLayer::DEFAULT_TITLE, reread);
}

// Can run twice in one closing, from destroy() and again from the stage removal it causes; the
// second run finds nothing left to drop.
void AcceptRejectWar::release() {
    buttonSubs_.clear();
    replySub_.reset();
    confirmSub_.reset();
}

void AcceptRejectWar::destroy() {
    auto self = weak_from_this().lock();  // the parent may hold the last reference
    release();
    removeFromParent();
}

// Covers a removal that did not go through destroy(), such as the parent taking the screen off.
void AcceptRejectWar::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    release();
}
