#include "view/screen/HomeProfileLink.h"

#include "engine/utils/ClassRegistry.h"
#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/data/Xml.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/OtherProfileRequests.h"
#include "view/board/auctionHouseScreen/AuctionHouseHomeEvents.h"
#include "view/board/guildBoard/GuildBoardEvents.h"
#include "view/homeComp/LogTab.h"
#include "view/screen/HomeChatLink.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeScreen.h"
#include "view/window/hireWindow/HireWindow.h"
#include "view/window/SearchHireAllyWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

std::string ownId() {
    auto login = store().loginData();
    return QORLogic::removeWhiteSpace(login->realmId.value_or("") + login->pCharId.value_or(""));
}

}  // namespace

HomeProfileLink::HomeProfileLink(HomeScreen& home, std::shared_ptr<OtherProfileRequests> requests)
    : home_(home), requests_(std::move(requests)) {}

HomeProfileLink::~HomeProfileLink() = default;

std::shared_ptr<BattleOtherPlayerProfile> HomeProfileLink::board() const {
    return std::dynamic_pointer_cast<BattleOtherPlayerProfile>(home_.otherPlayerProfileBoard);
}

void HomeProfileLink::subscribe() {
    auto& s = store();
    // A new hub starts with no search or hire left pending by an earlier one.
    SearchHireAllyWindow::clearClaims();
    HireWindow::stopAwaiting();
    BattleOtherPlayerProfile::setHireWindowFactory(
        [](const FieldMap& player) -> std::shared_ptr<BaseWindow> { return std::make_shared<HireWindow>(player); });
    // Raw this: every subscription is a member and ends with release().
    storeSubs_ += s.subscribe(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE,
                              [this](qor::Event& e) { onHandleOpenOtherPlayerProfile(e); });
    storeSubs_ += s.subscribe(MainData::UPDATE_SEARCH_PLAYER_DATA, [this](qor::Event&) { onUpdateSearchPlayerData(); });
    // After the home screen's own handler, which opens the full view.
    storeSubs_ += s.subscribe(BattleOtherPlayerProfile::ON_VIEW_FULL_CHARACTER,
                              [this](qor::Event&) { onViewFullCharacter(); });
    // "onOpenWall" is the wall link's (HomeWallLink), "openAlliesBoard" the allies link's (HomeAllyLink),
    // "showGuildBoard" the guild link's (HomeGuildLink).
    storeSubs_ += s.subscribe(BattleOtherPlayerProfile::OPEN_MY_AUCTION, [this](qor::Event&) {
        answerMissingScreen(HomeScreen::auctionBoardInfo.className, "auction posts",
                            AuctionHouseHomeEvents::BACK_TO_HOME_SCREEN);
    });
}

void HomeProfileLink::release() {
    released_ = true;
    storeSubs_.clear();
    closeSub_.reset();
    guildCloseSub_.reset();
    fullViewSub_.reset();
}

void HomeProfileLink::answerMissingScreen(const char* screenClass, const char* what, const char* answer) {
    if (released_ || ClassRegistry<BaseScreen>::instance().contains(screenClass)) return;
    qor::logInfo("HomeScreen: the ", what, " screen (class \"", screenClass,
                 "\") is not part of this build; the profile board is shown again");
    store().raise(answer);
}

void HomeProfileLink::onHandleOpenOtherPlayerProfile(qor::Event& event) {
    if (released_) return;
    const FieldMap* player = ObjectDataEvent::fieldMapOf(event);
    if (!player) {
        qor::logWarn("HomeScreen: \"", HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE,
                     "\" came without a player object; no profile is opened");
        return;
    }
    const FieldMap kept = *player;
    home_.chatLink().collapse();
    // Only one profile at a time: the layer is emptied (a result board there goes too). The old
    // board may be the one raising; it stays alive until this handler returns.
    const auto previous = home_.otherPlayerProfileBoard;
    if (previous) {
        closeSub_.reset();
        fullViewSub_.reset();
        home_.otherProfileScreenLayer->removeChildren();
        home_.otherPlayerProfileBoard.reset();
        home_.battleResultBoard.reset();
    }
    // The screens beneath stay open, hidden; the hub's own art shows.
    home_.logTabLayer->setVisible(false);
    home_.partyTabLayer->setVisible(false);
    for (const auto& screen : home_.smallScreenLayer->children()) screen->setVisible(false);
    if (home_.content) home_.content->setVisible(true);
    // The board asks for the profile itself.
    auto board = std::make_shared<BattleOtherPlayerProfile>(kept, requests_);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(board->content, "closeBtn", BattleOtherPlayerProfile::ART_CLASS)) {
        // Raw this: the subscription is a member and ends with release().
        closeSub_ = close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onCloseProfileBtnClick(); });
    }
    home_.otherPlayerProfileBoard = board;
    home_.otherProfileScreenLayer->addChild(board);
    // Leaving a guild page opened from the profile removes it.
    guildCloseSub_ = store().subscribe(GuildBoardEvents::HOME_BUTTON_CLICK, [this](qor::Event&) { onCloseGuildScreen(); });
}

void HomeProfileLink::onCloseGuildScreen() {
    guildCloseSub_.reset();
    if (released_) return;
    home_.removeScreen(HomeScreen::guildScreenInfo);
}

void HomeProfileLink::onCloseProfileBtnClick() {
    if (released_) return;
    closeSub_.reset();
    fullViewSub_.reset();
    // A guild board opened later from the character tab is not this profile's to remove.
    guildCloseSub_.reset();
    // The close button's raise runs inside the board; keep it alive until the raise returns.
    auto board = home_.otherPlayerProfileBoard;
    if (board && board->parent()) board->removeFromParent();
    home_.logTabLayer->setVisible(true);
    home_.partyTabLayer->setVisible(true);
    home_.chatTabLayer->setVisible(true);
    home_.showUnderLayer();
    auto wall = home_.screenIn(HomeScreen::wallScreenInfo);
    auto onSmallLayer = [this](const std::shared_ptr<BaseScreen>& screen) {
        return screen && screen->parent() == home_.smallScreenLayer.get();
    };
    if (home_.smallScreenLayer->numChildren() > 1) {
        if (onSmallLayer(wall)) home_.removeScreen(HomeScreen::wallScreenInfo);
        else if (home_.navigation().logScreen()) home_.navigation().removeLogScreen();
    }
    const bool wallOpen = onSmallLayer(home_.screenIn(HomeScreen::wallScreenInfo));
    const bool logOpen = static_cast<bool>(home_.navigation().logScreen());
    if (wallOpen || logOpen) home_.chatTabLayer->setVisible(false);
    for (const auto& screen : home_.smallScreenLayer->children()) screen->setVisible(true);
}

void HomeProfileLink::onViewFullCharacter() {
    if (released_) return;
    auto board = home_.otherPlayerProfileBoard;
    auto view = home_.screenIn(HomeScreen::fullCharacterInfo);
    if (!board || !view || !view->stage()) return;
    board->setVisible(false);
    // Raw this: the subscription is a member and ends with release().
    fullViewSub_ = view->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw = view.get()](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == raw) onFullViewClosed();
    });
}

void HomeProfileLink::onFullViewClosed() {
    fullViewSub_.reset();
    if (released_) return;
    if (home_.otherPlayerProfileBoard) home_.otherPlayerProfileBoard->setVisible(true);
}

void HomeProfileLink::onUpdateSearchPlayerData() {
    if (released_) return;
    // A search sent from the hire search window is that window's to answer, also once it has gone.
    if (SearchHireAllyWindow::takeClaim()) return;
    auto reply = store().searchPlayerData();
    const std::string respond = reply ? QORLogic::removeWhiteSpace(reply->textOr("respond")) : std::string();
    const std::string opponent = reply ? QORLogic::removeWhiteSpace(reply->textOr("opponentID")) : std::string();
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    if (respond == "0") {
        if (opponent == ownId()) {
            store().raise(HomeScreen::OPEN_PROFILE_SCREEN);
            return;
        }
        FieldMap player;
        player.set("realmPlayerID", opponent);
        ObjectDataEvent open(HomeScreen::ON_OPEN_OTHER_PLAYER_PROFILE, false, false, player);
        store().raise(open);
        return;
    }
    if (respond == "9") {
        auto init = store().init();
        std::string notice = init ? qor::Xml::childText(init->document_element(),
                                                        "gameDescription/window/alertWindow/playerNotFound")
                                  : std::string();
        windows->openAlertWindow(notice.empty() ? std::string(PLAYER_NOT_FOUND) : notice);
        return;
    }
    if (!HomeBattleLink::isCode(respond)) {
        // A lost or unreadable reply is no "not found": the connection notice says what happened.
        windows->openAlertWindow(WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
        return;
    }
    windows->openAlertWindow(SEARCH_FAILED + respond);
}
