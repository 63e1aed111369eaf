/*
 * Shows a guild's past wars and opens the result of the one that is chosen. The constructor builds
 * the list, subscribes and then asks for the history; onHistory reads the answer from the shared
 * store and turns it into rows. A row's event comes back through the same store to onOpenResult,
 * which puts the result screen on top as a child.
 */
#include "view/board/guildBoard/war/WarHistory.h"

#include <any>
#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/WarHistoryData.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/FoundGuildWatch.h"
#include "view/board/guildBoard/war/WarHistoryListRenderer.h"
#include "view/board/guildBoard/war/WarListRow.h"
#include "view/board/guildBoard/war/WarResult.h"
#include "view/window/WindowLayer.h"

WarHistory::WarHistory(std::string realmGuildID) : realmGuildID_(std::move(realmGuildID)) {
    setName("warHistory");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("warList");
    list_->classNameForItem = ScrollViewVosk::rowClass<WarHistoryListRenderer>();
    // If the art lacks this area the list stays off the screen, yet it can still be filled and
    // read.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "guildContainer", ART_CLASS)) {
        list_->setData(area, 6);
        content->addChild(list_);
    }
    // Raw this: every subscription lives in subs_, cleared when the screen leaves the stage.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backToGuildBtn", ART_CLASS)) {
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { destroy(); });
    }
    subs_ +=
        mainData.subscribe(WarHistoryData::GET_WAR_HISTORY_COMPLETE, [this](qor::Event&) { onHistory(); });
    subs_ += mainData.subscribe(OPEN_WAR_RESULT, [this](qor::Event& e) { onOpenResult(e); });
    subs_ += FoundGuildWatch::closeOnFound([this] { destroy(); });
    MainCommand::getInstance().guildCommand->getWarHistory(realmGuildID_);
    WindowLayer::getInstance()->openLoadingWindow();
}

WarHistory::~WarHistory() = default;

void WarHistory::destroy() {
    // The reference is held because kill may release the last one while the screen is still being
    // taken down.
    auto self = weak_from_this().lock();  // the parent may hold the last reference
    kill();
}

void WarHistory::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    // Ends the store subscriptions as well, so a reply that arrives after the screen has left does
    // not reach onHistory.
    subs_.clear();
}

std::vector<std::shared_ptr<const FieldMap>> WarHistory::listed() const {
    std::vector<std::shared_ptr<const FieldMap>> out;
    for (const auto& row : list_->rowArray()) {
        if (auto r = std::dynamic_pointer_cast<WarListRow>(row)) out.push_back(r->row());
    }
    return out;
}

void WarHistory::onHistory() {
    const auto record = mainData.warHistoryData();
    // The record is shared by every request for a history, so it may belong to another guild;
    // returning here keeps the list and the loading window as they are.
    if (record->askedGuildId != realmGuildID_) return;  // another guild's history
    WindowLayer::getInstance()->closeAllWindow();
    list_->removeAll();
    std::string viewed = QORLogic::removeWhiteSpace(record->realmGuildID);
    if (viewed.empty()) viewed = realmGuildID_;
    std::vector<std::any> rows;
    int index = 0;
    // Walks backwards: wars received as A, B, C are listed as C with "1", B with "2" and A with
    // "3".
    for (auto it = record->numberofWar.rbegin(); it != record->numberofWar.rend(); ++it) {
        // A copy takes the two added fields, so the store's record keeps only what was received.
        auto row = std::make_shared<FieldMap>(*it);
        row->set(WarListRow::ITEM_INDEX, std::to_string(++index));
        row->set(WarHistoryListRenderer::VIEWED_GUILD_ID, viewed);
        rows.emplace_back(std::shared_ptr<const FieldMap>(std::move(row)));
    }
    list_->setDataList(std::move(rows));
    list_->updateScroll();
}

void WarHistory::onOpenResult(qor::Event& e) {
    const FieldMap* row = ObjectDataEvent::fieldMapOf(e);
    // An event that carries no row opens nothing.
    if (!row) return;
    auto result = std::make_shared<WarResult>(*row);
    // Kept weakly, so that the child list owns the result screen and resultScreen gives null once
    // it is gone. A later result replaces the one remembered here.
    result_ = result;
    addChild(result);
}
