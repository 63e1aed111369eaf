#include "view/board/partyListBoard/PartyListBoard.h"

#include <any>
#include <vector>

#include "control/MainCommand.h"
#include "control/game/GameCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/combat/PartyListBoardData.h"
#include "platform/display/TextField.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/partyListBoard/PartyListRenderer.h"
#include "view/window/WindowLayer.h"

PartyListBoard::PartyListBoard(std::string scope) : scope_(std::move(scope)) {
    setName("partyListBoard");
    addContent(ART_CLASS);
    title_ = ArtLibrary::part<qor::TextField>(content, "partyScropeTxt", ART_CLASS);
    huntMonsterBtn_ = ArtLibrary::part<qor::DisplayObject>(content, "huntMonsterBtn", ART_CLASS);
    auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "partyInfoContainer", ART_CLASS);

    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("partyList");
    list_->classNameForItem = ScrollViewVosk::rowClass<PartyListRenderer>();
    if (area) {
        list_->setData(area, ROW_GAP);
        content->addChild(list_);
    }
    if (title_) title_->setText(isPublic() ? PUBLIC_TITLE : PRIVATE_TITLE);

    // Raw this: both subscriptions are members, dropped when the board leaves the stage.
    listSub_ = mainData.subscribe(PartyListBoardData::GET_PARTY_LIST_DATA_COMPLETE,
                                  [this](qor::Event&) { onPartyListComplete(); });
    joinSub_ = mainData.subscribe(PartyListRenderer::JOIN_PARTY_CLICK, [this](qor::Event& e) { onJoinPartyClick(e); });

    awaiting_ = true;
    MainCommand::getInstance().gameCommand->getPartyListDataByScope(scope_);
    WindowLayer::getInstance()->openLoadingWindow();
}

PartyListBoard::~PartyListBoard() = default;

void PartyListBoard::onPartyListComplete() {
    // Another board's reply, or a second one, is not this board's to show.
    if (!awaiting_ || released_) return;
    // The hunt board may take this board down (and drop it) inside the raise below.
    auto keep = weak_from_this().lock();
    awaiting_ = false;
    if (list_->container()) list_->removeAll();
    WindowLayer::getInstance()->closeAllWindow();
    const auto record = mainData.partyListBoardData();
    const FieldList* rows = record && record->numOfSession ? &*record->numOfSession : nullptr;
    if (!rows || rows->empty()) {
        WindowLayer::getInstance()->openAlertWindow(NO_PARTY_NOTICE);
        MainCommand::getInstance().gameCommand->openHuntSelectionBoard();
        return;
    }
    // Each row gets an object of its own, shared by the row and every join event it raises.
    std::vector<std::any> parties;
    parties.reserve(rows->size());
    for (const FieldMap& row : *rows) parties.emplace_back(std::make_shared<FieldMap>(row));
    if (list_->container()) {
        list_->setDataList(std::move(parties));
        list_->updateScroll();
    }
}

void PartyListBoard::onJoinPartyClick(qor::Event& e) {
    const auto* event = dynamic_cast<ObjectDataEvent*>(&e);
    const auto* row = event ? event->dataAs<std::shared_ptr<FieldMap>>() : nullptr;
    if (!row || !*row) return;
    // The home screen's answer may take this board down inside the raise.
    auto keep = weak_from_this().lock();
    ObjectDataEvent join(isPublic() ? PartyListRenderer::JOIN_PUBLIC_PARTY : PartyListRenderer::JOIN_PRIVATE_PARTY,
                         false, false, *row);
    mainData.raise(join);
}

void PartyListBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    release();
}

void PartyListBoard::release() {
    if (released_) return;
    released_ = true;
    awaiting_ = false;
    listSub_.reset();
    joinSub_.reset();
    mainData.setPartyListBoardData(nullptr);
}
