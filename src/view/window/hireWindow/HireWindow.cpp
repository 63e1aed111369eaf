#include "view/window/hireWindow/HireWindow.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/home/HomeData.h"
#include "model/social/HireAllyData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "view/ArtLibrary.h"
#include "view/allyInfo/AllyInfo.h"
#include "view/screen/HireRequests.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

namespace {

// The answer to the one hire confirmed from a hire window; it outlives the window.
qor::Subscription& pendingAnswer() {
    static qor::Subscription sub;
    return sub;
}

}  // namespace

std::string HireWindow::dragonBallText(const std::string& value) {
    return std::to_string(AllyInfo::readNumber(value)) + " Dragon Ball";
}

std::string HireWindow::goldText(const std::string& value) {
    return QORLogic::thousandSeperator(AllyInfo::readNumber(value)) + " Gold";
}

bool HireWindow::awaitingReply() { return pendingAnswer().active(); }

void HireWindow::stopAwaiting() { pendingAnswer().reset(); }

HireWindow::HireWindow(const FieldMap& player, std::shared_ptr<HireRequests> requests)
    : player_(player), requests_(requests ? std::move(requests) : std::make_shared<HireRequests>()) {
    setName("hireWindow");
    addContent(ART_CLASS);
    if (auto name = textPart("nameTxt")) name->setText(player_.textOr("hirerName"));
    if (auto balls = textPart("hireValueDragonBallTxt")) balls->setText(dragonBallText(player_.textOr("hireValue")));
    if (auto gold = textPart("hireValueGoldlTxt")) gold->setText(goldText(player_.textOr("goldHireValue")));
    // Raw this: the subscriptions are members and end with the window.
    if (auto hire = ArtLibrary::part<qor::DisplayObject>(content, "hireBtn", ART_CLASS)) {
        subs_ += hire->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onHireClick(); });
    }
    if (auto cancel = ArtLibrary::part<qor::DisplayObject>(content, "cancelBtn", ART_CLASS)) {
        subs_ += cancel->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCancelClick(); });
    }
}

HireWindow::~HireWindow() = default;

std::shared_ptr<qor::TextField> HireWindow::textPart(const char* name) const {
    return ArtLibrary::part<qor::TextField>(content, name, ART_CLASS);
}

void HireWindow::onHireClick() {
    if (isClosed()) return;
    confirmSubs_.clear();
    confirm_ = std::make_shared<ConfirmWindow>();
    // Raw this: the subscription lives in confirmSubs_ and ends with the window.
    confirmSubs_ += confirm_->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onConfirmHire(); });
    WindowLayer::getInstance()->openWindow(confirm_);
    confirm_->setNotice(CONFIRM_NOTICE);
}

void HireWindow::onConfirmHire() {
    confirmSubs_.clear();
    if (isClosed()) return;
    auto self = shared_from_this();
    pendingAnswer() = mainData.subscribe(MainData::UPDATE_HIRE_ALLY_DATA, [](qor::Event&) { onUpdateHireAllyData(); });
    close(NO_EFFECT);
    auto windows = WindowLayer::getInstance();
    windows->openLoadingWindow();
    requests_->hireAlly(QORLogic::removeWhiteSpace(player_.textOr("opponentID")));
}

void HireWindow::onCancelClick() {
    auto self = shared_from_this();
    close(NO_EFFECT);
}

void HireWindow::onUpdateHireAllyData() {
    auto& store = MainData::getInstance();
    auto reply = store.hireAllyData();
    // A record emptied by a screen that left has no code at all: no reply yet, keep waiting. (A
    // reply that never came has the empty code and is a failure.)
    if (!reply || !reply->respond()) return;
    pendingAnswer().reset();
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const std::string code = QORLogic::removeWhiteSpace(reply->respond());
    if (code == "0") {
        store.homeData()->gold = reply->gold;
        windows->openAlertWindow(HIRE_SUCCESS, ALERT_TITLE);
        return;
    }
    windows->openAlertWindow(HIRE_FAILED, ALERT_TITLE);
}
