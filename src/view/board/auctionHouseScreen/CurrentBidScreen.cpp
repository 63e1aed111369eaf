/*
 * Fetches the player's bids once, when the screen is built, and turns the reply into rows of a
 * scroll list. The constructor prepares the list, subscribes and sends the request; onReply then
 * replaces the rows. Leaving the stage clears the subscriptions and sets left_, after which a
 * reply changes nothing.
 */
#include "view/board/auctionHouseScreen/CurrentBidScreen.h"

#include <any>
#include <vector>

#include "control/MainCommand.h"
#include "control/auctionHouse/AuctionHouseCommand.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/CurrentBidsData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/window/WindowLayer.h"

CurrentBidScreen::CurrentBidScreen() {
    setName("currentBidScreen");
    addContent(ART_CLASS);
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backBtn", ART_CLASS)) {
        // Raw this: the subscription lives in subs_, cleared when the screen leaves the stage.
        subs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBack(); });
    }
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("currentBidList");
    list_->classNameForItem = ScrollViewVosk::rowClass<AuctionHouseHomeRenderer>();
    // Without this area the list is neither given its data nor added to the screen, so onReply
    // checks container() before filling it.
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "auctionContainer", ART_CLASS)) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    WindowLayer::getInstance()->openLoadingWindow();
    subs_ +=
        mainData.subscribe(AuctionHouseData::ON_CURRENT_BID_DATA_CHANGE, [this](qor::Event&) { onReply(); });
    // Sent last, so that onReply is already listening when the reply comes.
    MainCommand::getInstance().auctionHouseCommand->getCurrentBids();
}

CurrentBidScreen::~CurrentBidScreen() = default;

void CurrentBidScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    left_ = true;
    subs_.clear();
}

std::shared_ptr<qor::DisplayObject> CurrentBidScreen::artPart(const char* path) const {
    return content ? content->findByPath(path) : nullptr;
}

void CurrentBidScreen::onReply() {
    const auto reply = mainData.auctionHouseData()->currentBidsData();
    if (left_ || !reply) return;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    // Old rows go before the reply is examined, so one without a list leaves the screen empty
    // instead of stale.
    list_->removeAll();
    const std::string code = QORLogic::removeWhiteSpace(reply->respond());
    if (!AuctionText::isCode(code)) {
        qor::logWarn(
            "CurrentBidScreen: the list of the player's bids was lost or unreadable; the list is empty");
        windows->openAlertWindow(AuctionText::connectionNotice());
    }
    if (!reply->numItems1 || !list_->container()) return;
    std::vector<std::any> rows;
    rows.reserve(reply->numItems1->size());
    // Gives each row its own FieldMap, independent of the reply record. The std::any holds a
    // std::shared_ptr<FieldMap>, and a std::any_cast must name exactly that type.
    for (const FieldMap& element : *reply->numItems1) rows.emplace_back(std::make_shared<FieldMap>(element));
    list_->setDataList(std::move(rows));
    list_->updateScroll();
}

void CurrentBidScreen::onBack() {
    // Holds the screen until this returns, since kill may drop the last other owner while the
    // button's event is still running.
    auto self = weak_from_this().lock();
    kill();
}
