#include "view/screen/HomeAuctionLink.h"

#include "event/ObjectDataEvent.h"
#include "model/MainData.h"
#include "model/trade/AuctionHouseData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "view/BaseScreen.h"
#include "view/board/BattleOtherPlayerProfileEvents.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/screen/HomeScreen.h"

namespace {

MainData& store() { return MainData::getInstance(); }

}  // namespace

HomeAuctionLink::HomeAuctionLink(HomeScreen& home) : home_(home) {}

HomeAuctionLink::~HomeAuctionLink() = default;

void HomeAuctionLink::subscribe() {
    // Raw this: the subscription is a member and ends with release().
    openSub_ = store().subscribe(BattleOtherPlayerProfileEvents::OPEN_MY_AUCTION, [this](qor::Event& e) {
        auto* data = dynamic_cast<ObjectDataEvent*>(&e);
        const std::string* id = data ? data->dataAs<std::string>() : nullptr;
        if (!id) {
            qor::logWarn("HomeScreen: \"", BattleOtherPlayerProfileEvents::OPEN_MY_AUCTION,
                         "\" came without a player identity; no auction posts are opened");
            store().raise(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
            return;
        }
        onShowMyAuctionBoard(*id);
    });
}

void HomeAuctionLink::release() {
    released_ = true;
    openSub_.reset();
    closeSub_.reset();
    boardSubs_.clear();
}

void HomeAuctionLink::onShowMyAuctionBoard(const std::string& realmPlayerId) {
    if (released_) return;
    home_.chatTabLayer->setVisible(true);
    boardSubs_.clear();
    closeSub_.reset();
    home_.removeScreen(HomeScreen::auctionBoardInfo);
    auto board = home_.addScreen(HomeScreen::auctionBoardInfo);
    // After the adding, which hides the layers beneath a feature screen: the chat stays up here.
    home_.chatTabLayer->setVisible(true);
    if (!board) {
        // The profile waits for this to show itself again.
        store().raise(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
        return;
    }
    board_ = board;
    store().currentAuctionSelected = realmPlayerId;
    // Raw this: every subscription is a member and ends with release(), the close or the board.
    boardSubs_ += board->addEventListener(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN,
                                          [this](qor::Event&) { onCloseMyAuction(true); });
    boardSubs_ += board->addEventListener(
        qor::DisplayEvent::REMOVED_FROM_STAGE, [this, target = board.get()](qor::Event& e) {
            auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
            if (de && de->target() == static_cast<qor::DisplayObject*>(target)) onBoardLeft();
        });
    closeSub_ = store().subscribe(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN,
                                  [this](qor::Event&) { onCloseMyAuction(false); });
    store().raise(AuctionHouseData::ON_OPEN_CURRENT_POST_SCREEN);
}

void HomeAuctionLink::onCloseMyAuction(bool fromBoard) {
    closeSub_.reset();
    if (released_) return;
    home_.removeScreen(HomeScreen::auctionBoardInfo);
    home_.chatTabLayer->setVisible(false);
    // A close by the board's own home button: the profile waits to hear it on the model store.
    if (fromBoard) store().raise(AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
}

void HomeAuctionLink::onBoardLeft() {
    // Deferred release: this runs inside the board's own notice.
    closeSub_.reset();
    board_.reset();
    store().currentAuctionSelected.clear();
}
