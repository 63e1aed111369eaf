/*
 * Shows one wall message and turns taps on it into actions. The constructor finds the parts and
 * subscribes to them once; setContentMessage then stores the poster, the message and the delete
 * right, fills the texts and places the button group under the message. The handlers work from
 * those stored values, so a row must be filled before its taps mean anything. Each handler first
 * asks the tap guard; Reply then goes to the store and the wall requests, Delete to the row's own
 * listeners, and the name link to the store's.
 */
#include "view/screen/ElementMessageWall.h"

#include "event/ObjectDataEvent.h"
#include "event/WallMessageEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/social/WallDataConsts.h"
#include "platform/display/HtmlText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/screen/WallRequests.h"

namespace {

// A button without the caption field still has its children closed to the mouse, so a press on the
// caption counts as one on the button itself.
void label(const std::shared_ptr<qor::DisplayObjectContainer>& button, const char* text) {
    if (!button) return;
    if (auto name = ArtLibrary::part<qor::TextField>(button, "_txtButtonName", ElementMessageWall::ART_CLASS))
        name->setText(text);
    button->setMouseChildren(false);
}

}  // namespace

ElementMessageWall::ElementMessageWall() {
    setName("elementMessageWall");
    addContent(ART_CLASS);
    name_ = ArtLibrary::part<qor::TextField>(content, "_txtUserPostWall", ART_CLASS);
    text_ = ArtLibrary::part<qor::TextField>(content, "_txtMessageContent", ART_CLASS);
    group_ = ArtLibrary::part<qor::DisplayObjectContainer>(content, "_buttonGroup", ART_CLASS);
    time_ = ArtLibrary::part<qor::TextField>(group_, "_txtTimePostWall", ART_CLASS);
    reply_ = ArtLibrary::part<qor::DisplayObjectContainer>(group_, "_btnButton1", ART_CLASS);
    delete_ = ArtLibrary::part<qor::DisplayObjectContainer>(group_, "_btnButton2", ART_CLASS);
    if (text_) {
        // The message grows downwards with its text and never scrolls by itself.
        text_->setMultiline(true);
        text_->setWordWrap(true);
        text_->setAutoSize(qor::TextFieldAutoSize::Left);
        text_->setSelectable(false);
        text_->setMouseEnabled(false);
    }
    if (name_) name_->setSelectable(false);
    label(reply_, REPLY_LABEL);
    label(delete_, DELETE_LABEL);
    // Raw this: every subscription is a member and ends when the row leaves the stage.
    if (reply_) subs_ += reply_->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onReply(); });
    if (delete_) subs_ += delete_->addEventListener(qor::MouseEvent::MOUSE_UP, [this](qor::Event&) { onDelete(); });
    if (name_) {
        subs_ += name_->addEventListener(qor::TextEvent::LINK, [this](qor::Event& e) {
            auto* link = dynamic_cast<qor::TextEvent*>(&e);
            if (link) onNameLink(link->text);
        });
    }
}

ElementMessageWall::~ElementMessageWall() = default;

// May be called again to reuse the row: every stored value is replaced. The message text has to be
// set before the layout step at the end, which reads the height the text has grown to.
void ElementMessageWall::setContentMessage(const std::string& userId, const std::string& userName,
                                           const std::string& messageId, const std::string& message,
                                           const std::string& timePass, bool deleteAllowed) {
    userIdPost_ = userId;
    userNamePost_ = userName;
    messageId_ = messageId;
    message_ = message;
    timePass_ = timePass;
    deleteAllowed_ = deleteAllowed;
    if (name_) {
        // Both values come from other players: escaped, so neither can add markup of its own.
        name_->setHtmlText("<a href=\"" + std::string(qor::TextEvent::EVENT_SCHEME) +
                           qor::HtmlText::escapeAttribute(userId) + "\"><b>" + qor::HtmlText::escape(userName) +
                           "</b></a>");
    }
    if (text_) text_->setText(message);
    if (time_) time_->setText(timePass);
    // A forbidden Delete button is both hidden and deaf to the mouse; onDelete checks the right
    // again because it can also be called directly.
    if (delete_) {
        delete_->setVisible(deleteAllowed);
        delete_->setMouseEnabled(deleteAllowed);
    }
    layOut();
}

// With the text at y 40 and 50 high, the group goes to 40 + 50 + 6 = 96. If either part is
// missing, the group keeps its place from the art.
void ElementMessageWall::layOut() {
    if (!text_ || !group_) return;
    group_->setY(text_->y() + text_->height() + GAP);
}

void ElementMessageWall::onReply() {
    if (!tapAllowed() || userIdPost_.empty()) return;
    // The selection is stored before the request goes out, so code run by the request already sees
    // the new wall owner.
    mainData.wallSelectedId = userIdPost_;
    mainData.wallSelectedName = userNamePost_;
    WallRequests::current().getAllMessageInWall(userIdPost_);
}

void ElementMessageWall::onDelete() {
    if (!tapAllowed() || !deleteAllowed_) return;
    // A listener may remove this row from the list while the event is being raised; this reference
    // keeps it alive until the call returns.
    auto self = weak_from_this().lock();
    WallMessageEvent click(WallDataConsts::DELETE_MESSAGE_IN_WALL_CLICK, messageId_);
    dispatchEvent(click);
}

void ElementMessageWall::onNameLink(const std::string& value) {
    if (!tapAllowed()) return;
    // The link only ever names the poster this row was filled with.
    if (value != userIdPost_) return;
    FieldMap player;
    player.set("realmPlayerID", userIdPost_);
    // The event carries its own copy of the id, and no member is touched after the raise, so
    // listeners may drop the row.
    ObjectDataEvent open(ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
    mainData.raise(open);
}

void ElementMessageWall::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Taps end here for good, as only the constructor subscribes; a row put back on the stage
    // would not react.
    subs_.clear();
}
