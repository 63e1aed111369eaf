/*
 * Lists the fighters of one side of a war and fetches them as soon as it is built. The constructor
 * sets up the list and the subscriptions, then sends the request and keeps its number, which
 * onDetails uses to pick out its own reply. Both ways of closing go through close, which takes the
 * board off its parent; leaving the stage then clears subs_.
 */
#include "view/board/guildBoard/war/WarDetails.h"

#include <any>
#include <utility>

#include "control/MainCommand.h"
#include "control/guild/GuildCommand.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "model/MainData.h"
#include "model/guild/GetWarHistoryDetails.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/guildBoard/war/FoundGuildWatch.h"
#include "view/board/guildBoard/war/WarDetailsRenderer.h"
#include "view/board/guildBoard/war/WarListRow.h"
#include "view/window/WindowLayer.h"

WarDetails::WarDetails(std::string warID, std::string warDetailsParam)
    : warID_(std::move(warID)), side_(std::move(warDetailsParam)) {
    setName("warDetails");
    addContent(ART_CLASS);
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("fighterList");
    list_->classNameForItem = ScrollViewVosk::rowClass<WarDetailsRenderer>();
    // Without this area the list is never added to the board, but list_ itself exists, so
    // onDetails and listed need no null check.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "guildContainer", ART_CLASS)) {
        list_->setData(area, 4);
        content->addChild(list_);
    }
    // Raw this: every subscription lives in subs_, cleared when the board leaves the stage.
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "warHsBtn", ART_CLASS)) {
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { close(); });
    }
    subs_ += mainData.subscribe(GetWarHistoryDetails::GET_WAR_HISTORY_DETAILS_RESPOND,
                                [this](qor::Event& e) { onDetails(e); });
    subs_ += FoundGuildWatch::closeOnFound([this] { close(); });
    // Sent after the subscriptions are made, so that the reply has a listener.
    requestNumber_ = MainCommand::getInstance().guildCommand->getWarHistoryDetails(warID_, side_);
    WindowLayer::getInstance()->openLoadingWindow();
}

WarDetails::~WarDetails() = default;

void WarDetails::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    subs_.clear();
}

void WarDetails::close() {
    // Removal also leads to onScreenRemovedFromStage, which still uses members. Locking the weak
    // pointer gives null, where shared_from_this would throw, if no shared owner exists.
    auto self = weak_from_this().lock();  // the parent may hold the last reference
    removeFromParent();
}

std::vector<std::shared_ptr<const FieldMap>> WarDetails::listed() const {
    std::vector<std::shared_ptr<const FieldMap>> out;
    for (const auto& row : list_->rowArray()) {
        // Rows of another type are left out of the result.
        if (auto r = std::dynamic_pointer_cast<WarListRow>(row)) out.push_back(r->row());
    }
    return out;
}

void WarDetails::onDetails(qor::Event& e) {
    auto* data = dynamic_cast<ObjectDataEvent*>(&e);
    const auto* held = data ? data->dataAs<std::shared_ptr<GetWarHistoryDetails>>() : nullptr;
    if (!held || !*held || (*held)->requestNumber != requestNumber_) return;  // another board's request
    const GetWarHistoryDetails& record = **held;
    // Reached only for the matching reply, so one for another board leaves the loading window
    // open.
    WindowLayer::getInstance()->closeAllWindow();
    list_->removeAll();
    std::vector<std::any> rows;
    int index = 0;
    for (const FieldMap& fighter : record.numParticipant) {
        // Each fighter is copied before its number is added, which leaves the received record
        // unchanged; the first row gets "1".
        auto row = std::make_shared<FieldMap>(fighter);
        row->set(WarListRow::ITEM_INDEX, std::to_string(++index));
        // The pointer is converted to const before it is stored, because any_cast matches the
        // exact type only.
        rows.emplace_back(std::shared_ptr<const FieldMap>(std::move(row)));
    }
    list_->setDataList(std::move(rows));
    list_->updateScroll();
}
