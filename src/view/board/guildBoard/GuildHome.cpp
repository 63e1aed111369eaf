/*
 * Shows one guild's page: name, description, running announcement, war panel, and buttons to
 * members, war history, search and the editors. The constructor asks for the page info and
 * subscribes to the model store; the reply fills pageRecord_, draws the page and asks for the
 * latest announcement. Editing goes the other way: an editor window sends a change, and its
 * successful answer makes the page read the data again instead of trusting the text it sent.
 * Replies for other guilds are dropped by comparing ids. Handlers capture a raw this, so leaving
 * the stage ends the subscriptions.
 */
#include "view/board/guildBoard/GuildHome.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/AnnouncementData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/UpdateGuildInfoRespondData.h"
#include "model/home/HomeData.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/Ticker.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/board/guildBoard/MemberBoard.h"
#include "view/board/guildBoard/UpdateAnnouncementWindow.h"
#include "view/board/guildBoard/UpdateGuildInfoWindow.h"
#include "view/board/guildBoard/war/InWar.h"
#include "view/board/guildBoard/war/WarHistory.h"
#include "view/board/guildBoard/war/WarStatus.h"
#include "view/screen/HomeBattleLink.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

GuildCommand& guildCommand() { return *MainCommand::getInstance().guildCommand; }

// Separates an event of the object itself from one that reached the listener from a different
// target, such as a child.
bool isTarget(qor::Event& e, const void* object) {
    auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
    return de && de->target() == object;
}

}  // namespace

// Gives NO_NAME for a name that is empty once trimmed; otherwise "abc" becomes "ABC" followed by
// GUILD_SUFFIX.
std::string GuildHome::guildLabel(const std::string& guildName) {
    std::string name = QORLogic::removeWhiteSpace(guildName);
    if (name.empty()) return NO_NAME;
    // Only bytes below 0x80 are changed, so the multi-byte characters of UTF-8 text stay whole.
    // The unsigned char parameter also matters: std::toupper is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return c < 0x80 ? char(std::toupper(c)) : char(c); });
    return name + GUILD_SUFFIX;
}

GuildHome::GuildHome(std::string guildId) : guildId_(std::move(guildId)) {
    setName("guildHome");
    addContent(ART_CLASS);
    guildNameTxt_ = ArtLibrary::part<qor::TextField>(content, "guildNameTxt", ART_CLASS);
    updateInfoBtn_ = ArtLibrary::part<qor::DisplayObject>(content, "updateInfoBtn", ART_CLASS);
    inWarBtn_ = ArtLibrary::part<qor::DisplayObject>(content, "inWarBtn", ART_CLASS);
    if (guildNameTxt_) guildNameTxt_->setMouseEnabled(false);

    // The reply's handler is subscribed further down in this constructor, so the reply is handled
    // only if it is raised after that point.
    guildCommand().getGuildPageInfo(guildId_);

    // The description: one text that keeps its width, wraps at words and grows downward, as the
    // only row of a drag-scroll list over desContainer.
    desTxt_ = ArtLibrary::part<qor::TextField>(content, "desTxt", ART_CLASS);
    // Made even when desContainer is absent, because displayGuildPage uses the list without a null
    // check whenever desTxt_ exists.
    desList_ = std::make_shared<ScrollViewVosk>();
    if (auto frame = ArtLibrary::part<qor::DisplayObjectContainer>(content, "desContainer", ART_CLASS)) {
        desList_->setData(frame);
        content->addChild(desList_);
    }
    // The field leaves its place in the art because displayGuildPage adds it to the list as a row.
    // Its position is set to zero so that the art's offset does not shift it inside the row area.
    if (desTxt_) {
        desTxt_->removeFromParent();
        desTxt_->setWordWrap(true);
        desTxt_->setMultiline(true);
        desTxt_->setAutoSize(qor::TextFieldAutoSize::Left);
        desTxt_->setSelectable(false);
        desTxt_->setMouseEnabled(false);
        desTxt_->setX(0);
        desTxt_->setY(0);
    }

    // The ticker: the whole clip takes the taps, its parts none.
    tickerClip_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "annouceMentMovie", ART_CLASS);
    // Both branches create a Ticker, so ticker_ is never null after construction; setAnnouncement
    // and the leaving code depend on this. The clip takes no taps until setAnnouncement enables
    // it.
    if (tickerClip_) {
        announcementContent_ =
            ArtLibrary::part<qor::TextField>(tickerClip_, "announcementContent", ART_CLASS);
        auto band = ArtLibrary::part<qor::DisplayObject>(tickerClip_, "announcementMask", ART_CLASS);
        if (announcementContent_) {
            announcementContent_->setWordWrap(false);
            announcementContent_->setMultiline(false);
            announcementContent_->setSelectable(false);
            announcementContent_->setAutoSize(qor::TextFieldAutoSize::Left);
            announcementContent_->setText("");
        }
        ticker_ = std::make_unique<Ticker>(announcementContent_, band);
        ticker_->park();
        tickerClip_->setMouseChildren(false);
        tickerClip_->setMouseEnabled(false);
        // Raw this: the subscription is a member, released when the page leaves the stage.
        buttonSubs_ +=
            tickerClip_->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onTickerClick(); });
    } else {
        ticker_ = std::make_unique<Ticker>(nullptr, nullptr);
    }

    wireButton("membersBtn", &GuildHome::onMembersClick);
    wireButton("warHistoryBtn", &GuildHome::onWarHistoryClick);
    wireButton("backButton", &GuildHome::onBackClick);
    wireButton("searchButton", &GuildHome::onSearchClick);
    wireButton("updateInfoBtn", &GuildHome::onUpdateInfoClick);
    wireButton("inWarBtn", &GuildHome::onInWarClick);

    // Raw this: the subscriptions are members, released when the page leaves the stage.
    storeSubs_ += mainData.subscribe(GuildPageInfoData::GET_GUILD_PAGE_INFO_COMPLETE,
                                     [this](qor::Event& e) { onGuildPageInfo(e); });
    storeSubs_ += mainData.subscribe(AnnouncementData::GET_ANNOUNCEMENT_DATA_COMPLETE,
                                     [this](qor::Event& e) { onAnnouncement(e); });
    storeSubs_ += mainData.subscribe(AnnouncementData::GET_UPDATE_ANNOUNCEMENT_DATA_COMPLETE,
                                     [this](qor::Event& e) { onAnnouncementPosted(e); });
    storeSubs_ += mainData.subscribe(UpdateGuildInfoRespondData::UPDATE_GUILD_INFO_COMPLETE,
                                     [this](qor::Event& e) { onGuildInfoUpdated(e); });
    storeSubs_ += mainData.subscribe(OPEN_IN_WAR_BOARD, [this](qor::Event&) { onOpenInWarBoard(); });

    // The war panel stands on the art's place for it, above the art.
    warStatus_ = std::make_shared<WarStatus>();
    if (auto area = ArtLibrary::part<qor::DisplayObject>(content, "warStatusArea", ART_CLASS)) {
        warStatus_->setX(area->x());
        warStatus_->setY(area->y());
    }
    addChild(warStatus_);

    // The button stays hidden and untappable until OPEN_IN_WAR_BOARD arrives and onOpenInWarBoard
    // turns both back on.
    if (inWarBtn_) {
        inWarBtn_->setVisible(false);
        inWarBtn_->setMouseEnabled(false);
    }
}

GuildHome::~GuildHome() = default;

// Ties a click on the named art part to a method of this page. A part that is not found is
// skipped, leaving the other buttons working.
void GuildHome::wireButton(const char* part, void (GuildHome::*fn)()) {
    auto button = ArtLibrary::part<qor::DisplayObject>(content, part, ART_CLASS);
    if (!button) return;
    // Raw this: the subscription is a member, released when the page leaves the stage.
    buttonSubs_ +=
        button->addEventListener(qor::MouseEvent::CLICK, [this, fn](qor::Event&) { (this->*fn)(); });
}

// "Own" means the guild this page shows, not the player's guild. Both ids are trimmed, so stray
// spaces in a reply do not make it look foreign.
bool GuildHome::isOwnGuild(const std::string& askedGuildId) const {
    return QORLogic::removeWhiteSpace(askedGuildId) == QORLogic::removeWhiteSpace(guildId_);
}

// False until the page info has arrived, and again after the page leaves, since pageRecord_ is
// then null. Any value other than "Y" refuses.
bool GuildHome::mayAdmin() const {
    return pageRecord_ && QORLogic::removeWhiteSpace(pageRecord_->playerAllowToAdmin) == "Y";
}

bool GuildHome::isTickerRunning() const { return ticker_ && ticker_->isRunning(); }

// ---- replies ----

void GuildHome::onGuildPageInfo(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* held = data ? data->dataAs<std::shared_ptr<GuildPageInfoData>>() : nullptr;
    if (!held || !*held || !isOwnGuild((*held)->askedGuildId)) return;
    // The re-read after a description update leaves the update's notice open.
    const bool reread = rereadNumber_ != 0 && (*held)->requestNumber == rereadNumber_;
    // Zero means no re-read is awaited. If the re-read has number 12, reply 12 leaves the windows
    // open and resets the field, while a reply numbered 13 closes them as usual.
    if (reread) rereadNumber_ = 0;
    if (!reread) WindowLayer::getInstance()->closeAllWindow();
    // A copy: the store's record is refilled by the next page-info reply of any guild.
    pageRecord_ = std::make_shared<GuildPageInfoData>(**held);
    // Asked after every accepted page info, so a re-read refreshes the announcement too.
    guildCommand().getAnnouncement(guildId_, AnnouncementData::GET_MESSAGE_PARAM_LAST);
    displayGuildPage();
}

void GuildHome::displayGuildPage() {
    if (!pageRecord_) return;
    if (desTxt_) {
        // The area holds this one text from its top: the previous content goes.
        desList_->removeAll();
        // Plain text: the server's words are shown as written.
        desTxt_->setText(QORLogic::removeWhiteSpace(pageRecord_->description));
        // The row goes in after its text is set, and the scroll is updated last, when the field
        // has already grown to its new height.
        desList_->addRow(desTxt_);
        desList_->updateScroll();
    }
    if (guildNameTxt_) guildNameTxt_->setText(guildLabel(pageRecord_->guildName.value_or("")));
    if (updateInfoBtn_) {
        const bool admin = mayAdmin();
        // Fading and disabling go together: a player without admin rights still sees the button
        // but cannot tap it.
        updateInfoBtn_->setAlpha(admin ? 1.0 : DISABLED_ALPHA);
        updateInfoBtn_->setMouseEnabled(admin);
    }
}

// Any respond code other than "0", including an unreadable one, blanks the ticker and stops it
// taking taps.
void GuildHome::onAnnouncement(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* reply = data ? data->dataAs<std::shared_ptr<AnnouncementData>>() : nullptr;
    if (!reply || !*reply || !isOwnGuild((*reply)->askedGuildId)) return;
    if (QORLogic::removeWhiteSpace((*reply)->respond()) == "0") {
        setAnnouncement((*reply)->getAllMessage());
    } else {
        stopRunAnnounce();
    }
}

// Keeps the bare text in announcement_, without the prefix, because onTickerClick hands it to the
// editor as the old announcement. An empty text shows the prefix alone and does not run, yet the
// clip still takes taps, so an admin can write a first announcement.
void GuildHome::setAnnouncement(const std::string& text) {
    stopRunAnnounce();
    announcement_ = text;
    if (!announcementContent_) return;
    // Plain text: the server's words are shown as written.
    announcementContent_->setText(std::string(ANNOUNCEMENT_PREFIX) + text);
    ticker_->park();
    if (!text.empty()) ticker_->run();
    if (tickerClip_) tickerClip_->setMouseEnabled(true);
}

// Leaves announcement_ as it is; only the display and the taps are switched off.
void GuildHome::stopRunAnnounce() {
    if (ticker_) ticker_->stop();
    if (announcementContent_) announcementContent_->setText("");
    if (tickerClip_) tickerClip_->setMouseEnabled(false);
}

void GuildHome::onAnnouncementPosted(qor::Event& event) {
    // Only the answers to this page's own posts.
    if (pendingPosts_ <= 0) return;
    // Counted down before the code is read, so a failed or unreadable answer also uses up its
    // post. After two posts, two answers are handled and a third is ignored.
    --pendingPosts_;
    const FieldMap* reply = ObjectDataEvent::fieldMapOf(event);
    const std::string code = reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
    auto windows = WindowLayer::getInstance();
    // This also takes down the loading window that onUpdateAnnouncement opened, whatever the
    // answer was.
    windows->closeAllWindow();
    if (code == "0") {
        stopRunAnnounce();
        guildCommand().getAnnouncement(guildId_, AnnouncementData::GET_MESSAGE_PARAM_LAST);
        return;
    }
    if (!HomeBattleLink::isCode(code)) {
        // No reply reached the client: the connection notice says what happened.
        windows->openAlertWindow(
            WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
        return;
    }
    windows->openAlertWindow(POST_FAILED);
}

// A successful update changes nothing on the page directly. The request number is traced back to
// the guild that was edited, and only a match with this page starts a new read, whose number
// onGuildPageInfo later recognises.
void GuildHome::onGuildInfoUpdated(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* reply = data ? data->dataAs<std::shared_ptr<UpdateGuildInfoRespondData>>() : nullptr;
    if (!reply || !*reply || QORLogic::removeWhiteSpace((*reply)->respond()) != "0") return;
    // Only an update of this page's guild, sent from an editor.
    const std::string updated = UpdateGuildInfoWindow::updatedGuild((*reply)->requestNumber);
    if (updated.empty() || !isOwnGuild(updated)) return;
    rereadNumber_ = guildCommand().getGuildPageInfo(guildId_);
}

void GuildHome::onOpenInWarBoard() {
    if (!inWarBtn_) return;
    inWarBtn_->setVisible(true);
    inWarBtn_->setMouseEnabled(true);
}

// ---- taps ----

void GuildHome::onMembersClick() {
    // At most one member board is kept. The old subscription ends before the board is removed;
    // otherwise its handler would show the page's art again for a board that is merely being
    // replaced.
    if (memberBoard_) {
        memberBoardSub_.reset();
        if (memberBoard_->parent() == this) removeChild(memberBoard_);
        memberBoard_.reset();
    }
    memberBoard_ = std::make_shared<MemberBoard>(guildId_);
    addChild(memberBoard_);
    if (content) content->setVisible(false);
    // Raw this: the subscription is a member, released when the page leaves the stage.
    memberBoardSub_ =
        memberBoard_->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this](qor::Event& e) {
            // Removal events of the board's own children can reach this listener too, and must not
            // bring the art back while the board is still up.
            if (!isTarget(e, memberBoard_.get())) return;
            if (content) content->setVisible(true);
        });
}

// The page keeps no pointer to the history board, so each tap adds a new one.
void GuildHome::onWarHistoryClick() { addChild(std::make_shared<WarHistory>(guildId_)); }

void GuildHome::onBackClick() {
    // The home screen may remove the board, and with it this page, inside the first raise.
    auto self = shared_from_this();
    mainData.raise(GuildBoardEvents::HOME_BUTTON_CLICK);
    // If the first raise already took the page off the stage, the home screen has dealt with the
    // tap and nothing more is sent.
    if (!parent() || !onStage()) return;
    const std::string guildName = QORLogic::removeWhiteSpace(mainData.homeData()->guildName);
    if (guildName.empty()) {
        // The board shows its guild list again.
        removeFromParent();
        return;
    }
    // A player in a guild gets a second, bubbling event for whoever opened the board from above.
    // GuildBoard hears it too but ignores it, because its target is the page and not the list, so
    // the model store raise is not repeated.
    qor::DisplayEvent e(GuildBoardEvents::HOME_BUTTON_CLICK, true);
    dispatchEvent(e);
}

void GuildHome::onSearchClick() {
    // The listener in GuildBoard detaches this page and lets go of its pointer during the
    // dispatch, so the page holds itself until the call returns.
    auto self = shared_from_this();
    qor::DisplayEvent e(SEARCH_CLICK);
    dispatchEvent(e);
}

void GuildHome::onUpdateInfoClick() {
    // The button is already disabled for others; the check also covers calls made before the page
    // info has arrived.
    if (!mayAdmin()) return;
    WindowLayer::getInstance()->openWindow(std::make_shared<UpdateGuildInfoWindow>(guildId_));
}

void GuildHome::onInWarClick() {
    if (inWar_) {
        inWarSub_.reset();
        if (inWar_->parent() == this) removeChild(inWar_);
    }
    // InWar receives its own copy of the record, so the page can replace or drop pageRecord_
    // without affecting it. Before the page info arrives it gets a default record, never null.
    inWar_ = std::make_shared<InWar>(pageRecord_ ? std::make_shared<GuildPageInfoData>(*pageRecord_)
                                                 : std::make_shared<GuildPageInfoData>());
    // Raw this: the subscription is a member, released when the page leaves the stage.
    inWarSub_ = inWar_->addEventListener(InWar::BACK_BUTTON_CLICK, [this](qor::Event&) {
        auto self = shared_from_this();
        if (inWar_ && inWar_->parent() == this) removeChild(inWar_);
    });
    addChild(inWar_);
}

void GuildHome::onTickerClick() {
    // An earlier editor is closed before the rights are checked, so a tap never leaves two editors
    // open, and a player who has lost the admin right keeps none.
    if (announcementEditor_) {
        editorSub_.reset();
        announcementEditor_->close(BaseWindow::NO_EFFECT);
        announcementEditor_.reset();
    }
    if (!mayAdmin()) return;
    announcementEditor_ = std::make_shared<UpdateAnnouncementWindow>();
    announcementEditor_->setOldAnnouncement(announcement_);
    // Raw this: the subscription is a member, released when the page leaves the stage.
    editorSub_ = announcementEditor_->addEventListener(UpdateAnnouncementWindow::ON_UPDATE_ANNOUNCEMENT,
                                                       [this](qor::Event& e) { onUpdateAnnouncement(e); });
    WindowLayer::getInstance()->openWindow(announcementEditor_);
}

void GuildHome::onUpdateAnnouncement(qor::Event& event) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* text = data ? data->dataAs<std::string>() : nullptr;
    if (!text) return;
    // Copied out of the event before the windows close, as the editor that raised it is one of
    // them.
    const std::string announcement = *text;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // Must follow closeAllWindow, which would otherwise close the loading window as well.
    windows->openLoadingWindow();
    // Raised before the request is sent, so onAnnouncementPosted finds a positive count however
    // soon the answer comes.
    ++pendingPosts_;
    guildCommand().insertGuildAnnouncement(guildId_, announcement);
}

// ---- leaving ----

void GuildHome::onScreenRemovedFromStage() {
    // Ends everything that could call back into the page. Dropping pageRecord_ makes mayAdmin
    // false, and zeroing the post count and the re-read number forgets the answers still on their
    // way. The page is not set up again here: the subscriptions are made only in the constructor,
    // so showing a guild again takes a new GuildHome.
    BaseScreen::onScreenRemovedFromStage();
    ticker_->stop();
    pageRecord_.reset();
    storeSubs_.clear();
    buttonSubs_.clear();
    memberBoardSub_.reset();
    inWarSub_.reset();
    editorSub_.reset();
    pendingPosts_ = 0;
    rereadNumber_ = 0;
    stopRunAnnounce();
}
