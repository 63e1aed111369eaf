/*
 * Shows the running auction posts of one player, chosen when the screen is made. The constructor
 * picks the identity, opens the loading window, subscribes to the posts data and sends one
 * request; onPostsReply then closes the windows and turns the reply into rows. awaiting_ ties the
 * two together: it is set before the request and cleared by the first reply or by leaving the
 * stage, so later changes of the same data are ignored.
 */
#include "view/board/auctionHouseScreen/CurrentPostScreen.h"

#include <any>
#include <vector>

#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/trade/AuctionHouseData.h"
#include "model/trade/CurrentPotsData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "scrollControl/ScrollViewVosk.h"
#include "view/ArtLibrary.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeRenderer.h"
#include "view/board/auctionHouseScreen/AuctionPostRequests.h"
#include "view/board/auctionHouseScreen/AuctionText.h"
#include "view/window/WindowLayer.h"

CurrentPostScreen::CurrentPostScreen(std::shared_ptr<AuctionPostRequests> requests)
    : requests_(requests ? std::move(requests) : std::make_shared<AuctionPostRequests>()) {
    setName("currentPostScreen");
    addContent(ART_CLASS);
    // An empty selection means the player's own posts, and the same test picks both the art frame
    // and the identity asked for.
    const bool other = !mainData.currentAuctionSelected.empty();
    if (auto clip = std::dynamic_pointer_cast<qor::MovieClip>(content)) {
        clip->gotoAndStop(other ? OTHER_POSTS_FRAME : OWN_POSTS_FRAME);
    }
    if (auto back = ArtLibrary::part<qor::DisplayObject>(content, "backBtn", ART_CLASS)) {
        // Raw this: the subscription lives in a bag cleared when the screen leaves the stage.
        artSubs_ += back->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) {
            if (!released_) onBackButton();
        });
    }
    list_ = std::make_shared<ScrollViewVosk>();
    list_->setName("currentPostList");
    list_->classNameForItem = ScrollViewVosk::rowClass<AuctionHouseHomeRenderer>();
    if (auto area = ArtLibrary::part<qor::DisplayObjectContainer>(content, "auctionContainer", ART_CLASS)) {
        list_->setData(area, 0);
        content->addChild(list_);
    }
    const auto login = mainData.loginData();
    // The player's identity is the realm id with the character id straight behind it: "3" and
    // "205" give "3205".
    listed_ = other ? mainData.currentAuctionSelected
                    : QORLogic::removeWhiteSpace(login->realmId) + QORLogic::removeWhiteSpace(login->pCharId);
    WindowLayer::getInstance()->openLoadingWindow();
    // Listener and flag are in place before the request goes out, so an answer raised during the
    // call itself is still taken.
    storeSubs_ += mainData.subscribe(AuctionHouseData::ON_CURRENT_POT_DATA_CHANGE,
                                     [this](qor::Event&) { onPostsReply(); });
    awaiting_ = true;
    requests_->getCurrentPosts(listed_);
}

CurrentPostScreen::~CurrentPostScreen() = default;

void CurrentPostScreen::onScreenRemovedFromStage() {
    BaseScreen::onScreenRemovedFromStage();
    released_ = true;
    awaiting_ = false;
    storeSubs_.clear();
    // listed_ holds its own copy, so the reset only makes the next such screen start with the
    // player's own posts.
    mainData.currentAuctionSelected.clear();
}

void CurrentPostScreen::onPostsReply() {
    const auto reply = mainData.auctionHouseData()->currentPotsData();
    // Only the answer to this screen's own request.
    if (!awaiting_ || !reply) return;
    awaiting_ = false;
    auto windows = WindowLayer::getInstance();
    // The windows close before the notice opens, otherwise the notice would be closed along with
    // the loading window.
    windows->closeAllWindow();
    list_->removeAll();
    if (!AuctionText::isCode(QORLogic::removeWhiteSpace(reply->respond()))) {
        qor::logWarn("CurrentPostScreen: the posts of ", listed_,
                     " came back lost or unreadable; the list is empty");
        windows->openAlertWindow(AuctionText::connectionNotice());
    }
    if (!reply->numItems1 || !list_->container()) return;
    std::vector<std::any> rows;
    rows.reserve(reply->numItems1->size());
    // Each row gets its own copy of the element and so does not depend on the reply staying in the
    // store.
    for (const FieldMap& element : *reply->numItems1) rows.emplace_back(std::make_shared<FieldMap>(element));
    list_->setDataList(std::move(rows));
    list_->updateScroll();
}

void CurrentPostScreen::onBackButton() {
    // Holds the screen until the end of the method, since a listener or kill() may let go of the
    // last other reference.
    auto self = weak_from_this().lock();
    mainData.raise(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
    kill();
}
