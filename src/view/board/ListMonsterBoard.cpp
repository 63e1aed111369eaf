/*
 * Shows the hunt list and keeps it in step with the store's hunt record. requestList() puts up the
 * loading window and sends the request; the answer comes back as a store event, and
 * onGetHuntComplete() reads the shared record rather than the event itself. Leaving the stage ends
 * both subscriptions and drops that record.
 */
#include "view/board/ListMonsterBoard.h"

#include <any>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/combat/HuntMonsterData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/MonsterListBoardRender.h"
#include "view/window/WindowLayer.h"

ListMonsterBoard::ListMonsterBoard() {
    setName("listMonsterBoard");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("monsterList");
    list_->classNameForItem = ScrollViewVosk::rowClass<MonsterListBoardRender>();
    // The list object exists even when the art has no monsterContainer; it is then just not
    // displayed, so the reply handler can use list_ without a null test.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "monsterContainer", ART_CLASS)) {
        list_->setData(area);
        content->addChild(list_);
    }
    // Raw this: the subscriptions are members and end when the board leaves the stage.
    huntSub_ =
        mainData.subscribe(HuntMonsterData::GET_HUNT_COMPLETE, [this](qor::Event&) { onGetHuntComplete(); });
    if (auto refresh = ArtLibrary::part<qor::DisplayObject>(content, "continueHuntingBtn", ART_CLASS)) {
        refreshSub_ =
            refresh->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { requestList(); });
    }
    // Comes last, so the reply subscription is already in place when the request goes out.
    requestList();
}

ListMonsterBoard::~ListMonsterBoard() = default;

void ListMonsterBoard::requestList() {
    WindowLayer::getInstance()->openLoadingWindow();
    // Set before the send: a reply handled inside the call would otherwise be overwritten and
    // leave the board waiting.
    waiting_ = true;
    MainCommand::getInstance().gameCommand->getHuntMonsterInfo();
}

void ListMonsterBoard::onGetHuntComplete() {
    waiting_ = false;
    // The old rows go before the code is judged, so a lost reply leaves an empty list.
    list_->removeAll();
    WindowLayer::getInstance()->closeAllWindow();
    const auto record = mainData.huntMonsterData();
    // Only a blank code counts as lost; any other code goes on to the rows.
    const std::string code = QORLogic::removeWhiteSpace(record->respond());
    if (code.empty()) {
        // A lost reply carries no rows; what an earlier reply left in the record is not shown again.
        qor::logWarn(
            "ListMonsterBoard: the hunt list could not be fetched; the list stays empty (check that the "
            "game server is up, then refresh)");
        WindowLayer::getInstance()->openAlertWindow(LOST_NOTICE);
        return;
    }
    // A record without rows is treated like one with zero rows, and both give the empty notice.
    const FieldList rows = record->monsterNumber.value_or(FieldList());
    if (rows.empty()) WindowLayer::getInstance()->openAlertWindow(EMPTY_NOTICE);
    std::vector<std::any> records(rows.begin(), rows.end());
    list_->setDataList(std::move(records));
    list_->updateScroll();
}

void ListMonsterBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    huntSub_.reset();
    refreshSub_.reset();
    waiting_ = false;
    mainData.setHuntMonsterData(nullptr);
}
