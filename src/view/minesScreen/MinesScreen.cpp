/*
 * Shows the list of mines and turns the model store's digging events into windows. A click on a
 * row remembers the mine and sends the dig command; the answer comes back as a store event that
 * opens the dig window, offers a pick axe or the market, or reports a failure. The screen owns the
 * subscriptions, the current offer and the dig window, and lets go of them when it leaves the
 * stage.
 */
#include "view/minesScreen/MinesScreen.h"

#include <any>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/MinesEvent.h"
#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/minesData/MinesConsts.h"
#include "model/minesData/MinesController.h"
#include "platform/core/Log.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/minesScreen/DigScreen.h"
#include "view/minesScreen/MinningElement.h"
#include "view/minesScreen/PickAxeOffer.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/WindowLayer.h"

MinesScreen::MinesScreen() {
    setName("minesScreen");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("mineList");
    list_->classNameForItem = ScrollViewVosk::rowClass<MinningElement>();
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "caveListContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Without a stored list the screen asks for one behind the loading window, and onMinesData
    // finishes the job. With a list it draws at once and reports itself loaded.
    if (!mainData.minesController()->minesDataArray()) {
        waiting_ = true;
        WindowLayer::getInstance()->openLoadingWindow();
        MainCommand::getInstance().gameCommand->getMinesList();
    } else {
        drawList();
        setScreenDataLoaded(true);
    }
    subscribeStore();
}

MinesScreen::~MinesScreen() = default;

void MinesScreen::subscribeStore() {
    // Raw this: every subscription is a member and ends when the screen leaves the stage.
    storeSubs_ +=
        mainData.subscribe(MinningElement::MINING_CLICK, [this](qor::Event& e) { onMiningClick(e); });
    storeSubs_ +=
        mainData.subscribe(MinesEvent::GET_MINES_DATA_COMPLETE, [this](qor::Event&) { onMinesData(); });
    storeSubs_ += mainData.subscribe(MinesEvent::DONT_USING_PICK, [this](qor::Event&) { onDontUsingPick(); });
    storeSubs_ += mainData.subscribe(MinesEvent::DONT_HAVE_PICK, [this](qor::Event&) { onDontHavePick(); });
    storeSubs_ += mainData.subscribe(MinesEvent::START_DIGGING, [this](qor::Event&) { onStartDigging(); });
    storeSubs_ += mainData.subscribe(MinesEvent::DIGGING_FAIL, [this](qor::Event& e) { onDiggingFail(e); });
}

void MinesScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    storeSubs_.clear();
    confirmSub_.reset();
    offer_.reset();
    // Dropping the pointer alone is not enough, since the window layer may still hold the window;
    // stop() keeps its timer from opening the popup over the next screen.
    if (dig_) dig_->stop();
    dig_.reset();
    waiting_ = false;
}

void MinesScreen::drawList() {
    // Emptied before the check below, so a missing list leaves no old rows behind.
    list_->removeAll();
    const auto& mines = mainData.minesController()->minesDataArray();
    if (!mines) return;
    std::vector<std::any> records(mines->begin(), mines->end());
    list_->setDataList(std::move(records));
    list_->updateScroll();
}

void MinesScreen::onMinesData() {
    waiting_ = false;
    setScreenDataLoaded(true);
    // Takes the loading window away, along with any other open window.
    WindowLayer::getInstance()->closeAllWindow();
    drawList();
}

void MinesScreen::onMiningClick(qor::Event& e) {
    auto* event = dynamic_cast<ObjectDataEvent*>(&e);
    const auto* mineId = event ? event->dataAs<std::string>() : nullptr;
    if (!mineId) {
        qor::logWarn("MinesScreen: a dig button gave no mine id; nothing dug");
        return;
    }
    // Kept beyond the command, because onDontUsingPick passes this mine to the pick axe offer.
    currentDigArea_ = *mineId;
    MainCommand::getInstance().gameCommand->digging(currentDigArea_);
}

void MinesScreen::onDontHavePick() {
    WindowLayer::getInstance()->closeAllWindow();
    auto confirm = std::make_shared<ConfirmWindow>();
    // One member holds the subscription for both kinds of offer, so a newer question replaces the
    // link to the older one.
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) {
        confirmSub_.reset();
        mainData.raise(GOTO_MARKET);
    });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(MARKET_OFFER);
}

void MinesScreen::onDontUsingPick() {
    WindowLayer::getInstance()->closeAllWindow();
    auto confirm = std::make_shared<ConfirmWindow>();
    confirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) {
        confirmSub_.reset();
        // The mine is read when the player confirms, not when the question opens. The offer is a
        // member so that it lives on after this handler returns.
        offer_ = std::make_unique<PickAxeOffer>(currentDigArea_);
        offer_->accept();
    });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(EQUIP_OFFER);
}

void MinesScreen::onStartDigging() {
    // An earlier dig window could still have its timer or store subscription running, and would
    // then open a popup of its own.
    if (dig_) dig_->stop();
    dig_ = std::make_shared<DigScreen>();
    WindowLayer::getInstance()->openWindow(dig_);
}

// Maps the codes "1" to "5" to their texts; any other code gives an empty text, which
// onDiggingFail takes as nothing to show.
std::string MinesScreen::failNotice(const std::string& code) {
    if (code == "1") return MinesConsts::INSUFFICIENT_ENERGY;
    if (code == "2") return MinesConsts::INSUFFICIENT_LEVEL;
    if (code == "3") return MinesConsts::MINING_UNSUCCESSFUL;
    if (code == "4") return MinesConsts::NO_SPACE;
    if (code == "5") return MinesConsts::DONT_HAVE_PICK;
    return "";
}

void MinesScreen::onDiggingFail(qor::Event& e) {
    auto* event = dynamic_cast<MinesEvent*>(&e);
    const auto* code = event ? event->dataAs<std::string>() : nullptr;
    // An event of another type or without a code is treated like an unknown code: no alert, but
    // the dig window still closes below.
    const std::string notice = failNotice(code ? *code : std::string());
    if (!notice.empty()) showNotice(notice);
    // Outside the condition on purpose of order: the notice may already have closed the windows,
    // yet removeMe is still needed to reset the timer and stop the animation.
    if (dig_) dig_->removeMe(true);
}

void MinesScreen::showNotice(const std::string& text) {
    // Has to come first; after openAlertWindow it would close the alert as well.
    WindowLayer::getInstance()->closeAllWindow();
    WindowLayer::getInstance()->openAlertWindow(text, MinesConsts::TITLE);
}
