/*
 * Asks for one player's allies and turns the reply into a counter and a list of rows.
 * setRealmPlayerId raises waiting_ before it calls request_, and onAlliesReply lowers it again, so
 * later updates of the shared record change nothing until the next request. Leaving the stage sets
 * left_ for good: from then on requests, replies and the home button are ignored, so a removed
 * screen cannot be put to use again.
 */
#include "view/screen/OtherAllyScreen.h"

#include "control/MainCommand.h"
#include "control/ally/AllyCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/social/GetAlliesInfoData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/window/WindowLayer.h"

OtherAllyScreen::OtherAllyScreen(AlliesRequest request) {
    setAlliesRequest(std::move(request));
    setName("otherAllyScreen");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("otherAlliesList");
    // Without this area the list never joins the display, yet list_ still exists, so onAlliesReply
    // can fill it without a null test.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "alliesContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: every subscription lives in subs_, cleared when the screen leaves the stage.
    if (auto home = ArtLibrary::part<qor::DisplayObject>(content, "homeBtn", ART_CLASS)) {
        subs_ += home->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onHomeButton(); });
    }
    subs_ += mainData.subscribe(MainData::UPDATE_GET_ALLIES_INFO_DATA, [this](qor::Event&) { onAlliesReply(); });
}

OtherAllyScreen::~OtherAllyScreen() = default;

void OtherAllyScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    waiting_ = false;
    subs_.clear();
}

std::string OtherAllyScreen::alliesNumberText() const {
    auto field = ArtLibrary::part<qor::TextField>(content, "alliesNumber", ART_CLASS);
    return field ? field->text() : std::string();
}

// A null request is replaced by the fallback, so request_ can be called without a test. The
// fallback looks up the command registry at each call, not when it is set.
void OtherAllyScreen::setAlliesRequest(AlliesRequest request) {
    request_ = request ? std::move(request)
                       : [](const std::string& id) { MainCommand::getInstance().allyCommand->getAlliesInfo(id); };
}

void OtherAllyScreen::setRealmPlayerId(const std::string& realmPlayerId) {
    if (left_) return;
    WindowLayer::getInstance()->openLoadingWindow();
    // Set before the call, so a reply announced from inside request_ is accepted too.
    waiting_ = true;
    request_(realmPlayerId);
}

void OtherAllyScreen::onAlliesReply() {
    // The record also carries the own allies screen's replies and its clearing: only the answer
    // to this screen's own request is taken.
    if (left_ || !waiting_) return;
    waiting_ = false;
    auto windows = WindowLayer::getInstance();
    // Closed before the result is examined: closing afterwards would also take away the alert
    // opened below.
    windows->closeAllWindow();
    const auto reply = mainData.getAlliesInfoData();
    // A reply without a code reads as "" and so counts as failed. The counter and rows of an
    // earlier reply then stay as they are.
    if (QORLogic::removeWhiteSpace(reply->respond().value_or("")) != "0") {
        windows->openAlertWindow(LIST_FAILED);
        return;
    }
    // A successful reply without a list shows "0" and empties the rows.
    const size_t count = reply->numAllies ? reply->numAllies->size() : 0;
    if (auto field = ArtLibrary::part<qor::TextField>(content, "alliesNumber", ART_CLASS)) {
        field->setText(std::to_string(count));
    }
    list_->removeAll();
    rows_.clear();
    if (reply->numAllies) {
        for (const FieldMap& ally : *reply->numAllies) {
            auto row = std::make_shared<AllyInfo>();
            row->fill(ally, AllyInfo::ALLY_ROW);
            // Read-only: the row shows neither of its buttons and takes no presses.
            row->setMouseChildren(false);
            list_->addRow(row);
            rows_.push_back(row);
        }
    }
    // Runs once, after the last row is in, and also when there are none.
    list_->updateScroll();
}

void OtherAllyScreen::onHomeButton() {
    if (left_) return;
    auto self = weak_from_this().lock();  // the home screen removes this screen on the event
    dispatchEvent(HOME_BUTTON_CLICK);
    // Still raised if the first event has already removed this screen, as self holds it until the
    // method returns.
    mainData.raise(HOME_BUTTON_CLICK);
}
