#include "view/board/guildBoard/GuildBoard.h"

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/guild/GuildData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/ListMemberData.h"
#include "model/guild/SearchGuildRespondData.h"
#include "model/home/HomeData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "view/board/guildBoard/CreateNewGuildWindow.h"
#include "view/board/guildBoard/GuildHome.h"
#include "view/board/guildBoard/SearchGuildWindow.h"
#include "view/board/guildBoard/WelcomeBoard.h"
#include "view/board/guildBoard/WelcomeGuildRenderer.h"
#include "view/board/guildBoard/war/WarDetails.h"
#include "view/screen/HomeBattleLink.h"
#include "view/screen/HomeScreenEvents.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

GuildBoard::GuildBoard() {
    setName("guildBoard");
    // The first list is held without being shown: every opening asks for the list once.
    holdList(std::make_shared<WelcomeBoard>(), false);
    subscribeStore();
    // Raw this: the subscription is a member and ends with the board or when it leaves the stage.
    homeSub_ = addEventListener(GuildBoardEvents::HOME_BUTTON_CLICK,
                                [this](qor::Event& e) { onHomeButtonFromList(e); });
    const std::string marker = mainData.guildSelectedFromLeaderBoard;
    if (!marker.empty()) {
        createGuildPageInfo(marker);
    } else if (!WelcomeBoard::playerInGuild()) {
        createWelcome();
    } else {
        createGuildPageInfo(ownGuildId());
    }
}

GuildBoard::~GuildBoard() {
    // A list never attached leaves no stage: it is released here.
    if (list_ && !list_->parent()) list_->destroy();
}

std::string GuildBoard::ownGuildId() const {
    return QORLogic::removeWhiteSpace(mainData.homeData()->realmGuildId);
}

void GuildBoard::subscribeStore() {
    auto& s = mainData;
    // Raw this: every subscription lives in storeSubs_, cleared when the board leaves the stage.
    storeSubs_ += s.subscribe(WelcomeGuildRenderer::VIEWING_GUILD_SELECTED,
                              [this](qor::Event& e) { onViewingGuildSelected(e); });
    storeSubs_ += s.subscribe(SearchGuildRespondData::SEARCH_GUILD_RESPOND_DATA_COMPLETE,
                              [this](qor::Event& e) { onSearchReply(e); });
    storeSubs_ += s.subscribe(MainData::PLAYER_GUILD_CHANGE, [this](qor::Event&) { onPlayerGuildChange(); });
    storeSubs_ += s.subscribe(OPEN_CREATE_NEW_WINDOW, [this](qor::Event&) { onOpenCreateWindow(); });
    storeSubs_ += s.subscribe(OPEN_WAR_DETAILS, [this](qor::Event& e) { onOpenWarDetails(e); });
    storeSubs_ +=
        s.subscribe(OPEN_WAR_OTHER_PLAYER_PROFILE, [this](qor::Event& e) { onOpenWarOtherPlayerProfile(e); });
    storeSubs_ += s.subscribe(GO_TO_GUILD_INFO, [this](qor::Event&) { onGoToGuildInfo(); });
}

// ---- the list ----

void GuildBoard::holdList(std::shared_ptr<WelcomeBoard> list, bool attach) {
    dropList();
    list_ = std::move(list);
    // Raw this: the subscription is a member, ended with the list's replacement or the board.
    listSub_ = list_->addEventListener(WelcomeBoard::OPEN_SEARCH_GUILD_WINDOW,
                                       [this](qor::Event&) { onOpenSearchWindow(); });
    if (attach) addChild(list_);
}

void GuildBoard::dropList() {
    listSub_.reset();
    if (!list_) return;
    // destroy() detaches the list and ends its subscriptions, attached or not.
    auto old = std::move(list_);
    old->destroy();
}

void GuildBoard::createWelcome() {
    if (left_) return;
    holdList(std::make_shared<WelcomeBoard>(), true);
    // A war-details board stays above the list.
    if (warDetails_ && warDetails_->parent() == this) setChildIndex(warDetails_.get(), numChildren() - 1);
}

// ---- the page ----

void GuildBoard::createGuildPageInfo(const std::string& guildId) {
    if (left_) return;
    if (page_ && page_->parent() == this) {
        replacingPage_ = true;
        detachPage();
        replacingPage_ = false;
    }
    mainData.guildSelectedFromLeaderBoard = guildId;
    pageSubs_.clear();
    page_ = std::make_shared<GuildHome>(guildId);
    pageGuildId_ = guildId;
    GuildHome* raw = page_.get();
    // Raw this: the subscriptions live in pageSubs_, ended when the page leaves or the board does.
    pageSubs_ += page_->addEventListener(GuildHome::SEARCH_CLICK, [this](qor::Event&) {
        detachPage();
        createWelcome();
    });
    pageSubs_ += page_->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw](qor::Event& e) {
        auto* de = dynamic_cast<qor::DisplayEvent*>(&e);
        if (de && de->target() == static_cast<qor::DisplayObject*>(raw)) onPageLeft(raw);
    });
    addChild(page_);
    if (list_) list_->setVisible(false);
}

void GuildBoard::detachPage() {
    auto page = page_;
    if (page && page->parent()) page->removeFromParent();
}

void GuildBoard::onPageLeft(GuildHome* page) {
    if (left_) return;
    // The page's own raise may still run: keep it alive until this handler returns.
    auto keep = page_;
    if (page_.get() == page) {
        pageSubs_.clear();
        page_.reset();
        pageGuildId_.clear();
    }
    if (replacingPage_) return;
    mainData.guildSelectedFromLeaderBoard.clear();
    if (list_) {
        list_->setVisible(true);
        // The list held since the opening was never shown; it is now.
        if (!list_->parent()) addChildAt(list_, 0);
    }
}

// ---- answers ----

void GuildBoard::onViewingGuildSelected(qor::Event& event) {
    if (left_) return;
    const FieldMap* row = ObjectDataEvent::fieldMapOf(event);
    const std::string guildId = row ? QORLogic::removeWhiteSpace(row->textOr("realmGuildID")) : std::string();
    if (guildId.empty()) {
        qor::logWarn(
            "GuildBoard: a guild row without a guild identity was tapped; no page opens "
            "(check the server's guild list)");
        return;
    }
    createGuildPageInfo(guildId);
}

void GuildBoard::onSearchReply(qor::Event& event) {
    if (left_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const auto* held = data ? data->dataAs<std::shared_ptr<SearchGuildRespondData>>() : nullptr;
    if (!held || !*held) return;
    const auto& reply = **held;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    const std::string code = QORLogic::removeWhiteSpace(reply.respond());
    if (code == "0") {
        const std::string guildId = QORLogic::removeWhiteSpace(reply.realmGuildID);
        if (guildId.empty()) {
            qor::logWarn(
                "GuildBoard: a guild search answered \"0\" without the guild found; no page opens "
                "(check the game server's search reply)");
            windows->openAlertWindow(ERROR_PROCESSING);
            return;
        }
        createGuildPageInfo(guildId);
        return;
    }
    if (code == "1") {
        windows->openAlertWindow(GUILD_NOT_FOUND);
    } else if (code == "2") {
        windows->openAlertWindow(ERROR_PROCESSING);
    } else if (!HomeBattleLink::isCode(code)) {
        qor::logWarn(
            "GuildBoard: a guild search got no readable answer; the board stays as it was "
            "(is the game server up?)");
        windows->openAlertWindow(
            WindowText::get("alertWindow", HomeBattleLink::NO_ANSWER_KEY, HomeBattleLink::NO_ANSWER));
    }
}

void GuildBoard::onPlayerGuildChange() {
    if (left_) return;
    if (!WelcomeBoard::playerInGuild()) {
        if (!page_ || page_->parent() != this) return;
        detachPage();
        holdList(std::make_shared<WelcomeBoard>(), true);
        return;
    }
    if (list_ && list_->parent() == this) dropList();
    createGuildPageInfo(ownGuildId());
}

void GuildBoard::onOpenSearchWindow() {
    if (left_) return;
    WindowLayer::getInstance()->openWindow(std::make_shared<SearchGuildWindow>(), nullptr,
                                           BaseWindow::NO_EFFECT, true);
}

void GuildBoard::onOpenCreateWindow() {
    if (left_) return;
    WindowLayer::getInstance()->openWindow(std::make_shared<CreateNewGuildWindow>(), nullptr,
                                           BaseWindow::NO_EFFECT, true);
}

void GuildBoard::onGoToGuildInfo() {
    if (left_) return;
    dropList();
    createGuildPageInfo(ownGuildId());
}

void GuildBoard::onOpenWarDetails(qor::Event& event) {
    if (left_) return;
    const FieldMap* war = ObjectDataEvent::fieldMapOf(event);
    if (!war) {
        qor::logWarn("GuildBoard: \"", OPEN_WAR_DETAILS, "\" came without the war's ", WAR_ID, " and ",
                     WAR_DETAILS_PARAM, "; no war details open");
        return;
    }
    if (warDetails_) {
        auto old = std::move(warDetails_);
        if (old->parent()) old->removeFromParent();
    }
    warDetails_ = std::make_shared<WarDetails>(war->textOr(WAR_ID), war->textOr(WAR_DETAILS_PARAM));
    addChild(warDetails_);
}

void GuildBoard::onOpenWarOtherPlayerProfile(qor::Event& event) {
    if (left_) return;
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    ObjectDataEvent open(HomeScreenEvents::ON_OPEN_OTHER_PLAYER_PROFILE, false, false,
                         data ? data->data() : std::any());
    // The hub may take screens down inside the raise.
    auto keep = weak_from_this().lock();
    mainData.raise(open);
}

void GuildBoard::onHomeButtonFromList(qor::Event& event) {
    if (left_) return;
    auto* de = dynamic_cast<qor::DisplayEvent*>(&event);
    if (!de || !list_ || de->target() != static_cast<qor::DisplayObject*>(list_.get())) return;
    // The hub that opened the board from a leaderboard or a profile hears it on the model store;
    // the bubbling raise goes on to the hub that opened it from the character tab.
    auto keep = weak_from_this().lock();
    mainData.raise(HOME_BUTTON_CLICK);
}

// ---- leaving ----

void GuildBoard::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    left_ = true;
    mainData.guildSelectedFromLeaderBoard.clear();
    storeSubs_.clear();
    pageSubs_.clear();
    homeSub_.reset();
    // The page and a shown list leave the stage with the board and release themselves; a list
    // never shown is released here.
    listSub_.reset();
    if (list_ && !list_->parent()) dropList();
    mainData.setGuildData(nullptr);
    mainData.setListMemberData(nullptr);
    mainData.setGuilPageInfo(nullptr);
}
