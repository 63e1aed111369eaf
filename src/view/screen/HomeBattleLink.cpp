/*
 * Turns battle replies, which arrive as model-store events, into what the player sees: a notice, a
 * revive question or a result board. The four ordinary actions share onShowAttackResult, while the
 * druid special and the revival have reply handlers of their own that look up their failure texts
 * in the game description. Each reply handler closes the open windows before it opens its own. The
 * home screen's battleResultBoard and the store's opponentRealmPlayerID are shared state: the
 * first tells the board handlers which board is open, the second names the target of a special or
 * a revival.
 */
#include "view/screen/HomeBattleLink.h"

#include <cctype>

#include <pugixml.hpp>

#include "event/ObjectDataEvent.h"
#include "logic/FieldMap.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/SpecialDruidAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "model/guild/GetWarPlayerData.h"
#include "model/home/HomeData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/BaseScreen.h"
#include "view/board/BattlePageBoardEvents.h"
#include "view/board/BattleRequests.h"
#include "view/board/BattleResultBoard.h"
#include "view/screen/HomeNavigation.h"
#include "view/screen/HomeScreen.h"
#include "view/window/ConfirmWindow.h"
#include "view/window/SpecialAttackSelectionWindow.h"
#include "view/window/WindowLayer.h"
#include "view/window/WindowText.h"

namespace {

MainData& store() { return MainData::getInstance(); }

BattleResultBoard::Kind boardKind(HomeBattleLink::Kind kind) {
    using K = HomeBattleLink::Kind;
    switch (kind) {
        case K::Attack: return BattleResultBoard::Kind::Attack;
        case K::Cast: return BattleResultBoard::Kind::Cast;
        case K::Steal: return BattleResultBoard::Kind::Steal;
        case K::Special: return BattleResultBoard::Kind::Special;
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // when a new Kind has no case here.
    return BattleResultBoard::Kind::Attack;
}

const char* kindName(HomeBattleLink::Kind kind) {
    using K = HomeBattleLink::Kind;
    switch (kind) {
        case K::Attack: return "attack";
        case K::Cast: return "cast";
        case K::Steal: return "steal";
        case K::Special: return "special attack";
    }
    return "";
}

}  // namespace

HomeBattleLink::HomeBattleLink(HomeScreen& home) : home_(home) {}

HomeBattleLink::~HomeBattleLink() = default;

void HomeBattleLink::subscribe() {
    // Raw this: the subscriptions are members and end with this object (or at release).
    storeSubs_ += store().subscribe(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE,
                                    [this](qor::Event&) { onShowAttackResult(Kind::Attack); });
    storeSubs_ += store().subscribe(CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE,
                                    [this](qor::Event&) { onShowAttackResult(Kind::Cast); });
    storeSubs_ += store().subscribe(StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE,
                                    [this](qor::Event&) { onShowAttackResult(Kind::Steal); });
    storeSubs_ += store().subscribe(SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE,
                                    [this](qor::Event&) { onShowAttackResult(Kind::Special); });
    storeSubs_ += store().subscribe(SpecialDruidAttackPlayerData::GET_SPECIAL_DRUID_ATTACK_PLAYER_DATA_COMPLETE,
                                    [this](qor::Event&) { onSpecialDruidAttackResult(); });
    // These two events are raised on the selection record and not on the store, so the
    // subscriptions belong to the record the store hands out now.
    auto selection = store().battleSelectionData();
    storeSubs_ += selection->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW,
                                       [this](qor::Event&) { openSelectionWindow(); });
    storeSubs_ += selection->subscribe(BattleSelectionData::SPECIAL_ATTACK_OK,
                                       [this](qor::Event&) { onSpecialAttackOK(); });
}

void HomeBattleLink::release() {
    // Never set back to false. Release stops the handlers but leaves an open result board or
    // selection window where it is.
    released_ = true;
    storeSubs_.clear();
    resultSubs_.clear();
    pageSubs_.clear();
    reviveConfirmSub_.reset();
    reviveSub_.reset();
}

void HomeBattleLink::alert(const std::string& message) { WindowLayer::getInstance()->openAlertWindow(message); }

std::string HomeBattleLink::ownId() {
    auto login = store().loginData();
    // The two ids are joined without a separator: realm "12" and character "345" give "12345". A
    // missing part counts as empty, so before a login the result can be "".
    return login->realmId.value_or("") + login->pCharId.value_or("");
}

bool HomeBattleLink::isCode(const std::string& respond) {
    // A code is exactly one digit or capital letter: "7" and "S" pass, while "", "10" and "s" do
    // not. The cast below is needed because isdigit and isupper are undefined for negative char
    // values.
    if (respond.size() != 1) return false;
    const unsigned char c = static_cast<unsigned char>(respond[0]);
    return std::isdigit(c) || std::isupper(c);
}

std::string HomeBattleLink::respondText(const std::string& section, const std::string& code) {
    auto doc = store().init();
    if (!doc) return {};
    const std::string key = "respond" + code;
    // For section "druidSpecial" and code "3" this reads
    // gameDescription/window/alertWindow/druidSpecial/respond3. A missing element at any step
    // gives pugixml's null node, whose child_value is "", so callers see an empty string and no
    // step needs its own test.
    return doc->document_element()
        .child("gameDescription")
        .child("window")
        .child("alertWindow")
        .child(section.c_str())
        .child(key.c_str())
        .child_value();
}

// ---- attack results ----

void HomeBattleLink::onShowAttackResult(Kind kind) {
    if (released_) return;
    // Takes down whatever window was open while the action ran. It has to precede the alerts and
    // the revive question below, which it would otherwise close.
    WindowLayer::getInstance()->closeAllWindow();
    auto record = BattleResultBoard::recordOf(boardKind(kind));
    const std::string respond = QORLogic::removeWhiteSpace(record->respond().value_or(""));
    if (!isCode(respond)) {
        // A lost or unreadable reply says nothing about the battle: no board, no gold written.
        qor::logWarn("HomeScreen: the ", kindName(kind), " reply holds no code (\"", respond,
                     "\"); nothing is shown but the connection notice. Check the game server");
        alert(WindowText::get("alertWindow", NO_ANSWER_KEY, NO_ANSWER));
        return;
    }
    // The codes from here to "S" end without a board, and so without copying gold and experience
    // from the record. Any other valid code, such as "0", falls through to showResultBoard.
    if (respond == "5") return alert(INSUFFICIENT_ENERGY);
    if (respond == "6") return alert(OPPONENT_TOO_STRONG);
    if (respond == "7") return alert(OPPONENT_TOO_WEAK);
    if (respond == "9") return offerRevive();
    // The kind is tested first because the downcast to PlayerAttackData is valid only for records
    // of that type. A new Kind must either have such a record or be ruled out before the cast.
    // When the spirit mode is not "Y" after trimming, no notice is opened.
    if (respond == "S") {
        // A steal names no spirit mode: the code alone says the thief lies dead.
        const bool spirit = kind == Kind::Steal ||
                            QORLogic::removeWhiteSpace(static_cast<PlayerAttackData&>(*record).spiritMode.value_or("")) == "Y";
        if (spirit) alert(SPIRIT_MODE);
        return;
    }
    showResultBoard(kind, *record);
}

void HomeBattleLink::showResultBoard(Kind kind, const PlayerActionData& record) {
    // A newer result takes the place of one still open.
    dropResultBoard();
    auto board = std::make_shared<BattleResultBoard>();
    home_.battleResultBoard = board;
    home_.otherProfileScreenLayer->addChild(board);
    // The close button belongs to the art, so it is looked up by name; if the art has none, the
    // board still opens, but without this close handler.
    if (auto close = ArtLibrary::part<qor::DisplayObject>(board->content, "btnClose", BattleResultBoard::ART_CLASS)) {
        resultSubs_ += close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onBtnResultBoardCloseClick(); });
    }
    resultSubs_ += board->addEventListener(BattleResultBoard::MARKET_CLICK, [this](qor::Event&) { onLinkToMarket(); });
    board->show(boardKind(kind));
    BattleResultBoard::copyGoldAndXp(record);
    // Hidden only while the board is up; onBtnResultBoardCloseClick shows it again.
    if (home_.otherPlayerProfileBoard) home_.otherPlayerProfileBoard->setVisible(false);
}

void HomeBattleLink::dropResultBoard() {
    // The listeners go first, so nothing the board raises while it is being removed reaches this
    // link. The parent test lets a board that is already off the display be dropped too.
    resultSubs_.clear();
    if (auto old = home_.battleResultBoard) {
        if (old->parent()) old->removeFromParent();
    }
    home_.battleResultBoard.reset();
}

void HomeBattleLink::onBtnResultBoardCloseClick() {
    if (released_) return;
    // This copy keeps the board alive until the handler returns, although dropResultBoard gives up
    // the home screen's reference during the board's own click.
    auto board = home_.battleResultBoard;
    // Only a board still on the profile layer is answered, so a second click after the board has
    // gone does not request the messages again.
    if (!board || board->parent() != home_.otherProfileScreenLayer.get()) return;
    dropResultBoard();
    BattleRequests::current().getMessageList();
    if (home_.otherPlayerProfileBoard) home_.otherPlayerProfileBoard->setVisible(true);
}

void HomeBattleLink::onLinkToMarket() {
    if (released_) return;
    auto board = home_.battleResultBoard;
    if (!board || board->parent() != home_.otherProfileScreenLayer.get()) return;
    // Unlike the close button, this road neither requests the message list nor shows the profile
    // board again, since the player moves on to the market.
    dropResultBoard();
    home_.navigation().onMarketClick();
}

// ---- specials ----

void HomeBattleLink::openSelectionWindow() {
    if (released_) return;
    auto windows = WindowLayer::getInstance();
    windows->closeAllWindow();
    specialWindow_ = std::make_shared<SpecialAttackSelectionWindow>();
    windows->openWindow(specialWindow_);
}

void HomeBattleLink::onSpecialAttackOK() {
    if (released_) return;
    auto selection = store().battleSelectionData();
    const std::string& opponent = store().opponentRealmPlayerID;
    // A selection made for another opponent than the current one is dropped without a request.
    if (selection->realmID != opponent) return;
    // Class "D" uses a request without arguments, and its reply has a handler of its own. Every
    // other class, a missing one included, sends the opponent and the chosen special.
    if (QORLogic::removeWhiteSpace(store().homeData()->className.value_or("")) == "D") {
        BattleRequests::current().specialDruidAttackPlayer();
    } else {
        BattleRequests::current().specialAttackOtherPlayer(opponent, selection->currentSelection);
    }
}

void HomeBattleLink::onSpecialDruidAttackResult() {
    if (released_) return;
    WindowLayer::getInstance()->closeAllWindow();
    const std::string respond =
        QORLogic::removeWhiteSpace(store().specialDruidAttackPlayerData()->respond().value_or(""));
    // Success opens no board; the home data is simply requested again.
    if (respond == "0") {
        BattleRequests::current().getHomeInfo();
        return;
    }
    if (!isCode(respond)) {
        alert(WindowText::get("alertWindow", NO_ANSWER_KEY, NO_ANSWER));
        return;
    }
    const std::string text = respondText("druidSpecial", respond);
    // When the description has no text for the code, the bare code is shown, for example "4", so
    // the alert is never blank.
    alert(text.empty() ? respond : text);
}

// ---- revival ----

void HomeBattleLink::offerRevive() {
    auto confirm = std::make_shared<ConfirmWindow>();
    // Nothing is sent until the player confirms. The subscription is a member because the window
    // outlives this call.
    reviveConfirmSub_ = confirm->addEventListener(ConfirmWindow::CONFIRM, [this](qor::Event&) { onHandleConfirmRevive(); });
    WindowLayer::getInstance()->openWindow(confirm);
    confirm->setNotice(REVIVE_QUESTION);
}

void HomeBattleLink::onHandleConfirmRevive() {
    if (released_) return;
    // One answer per question: with the listener gone, a second confirm cannot send another
    // revival.
    reviveConfirmSub_.reset();
    WindowLayer::getInstance()->openLoadingWindow();
    // Copied because the store's own field is cleared right after the request.
    const std::string opponent = store().opponentRealmPlayerID;
    BattleRequests::current().reviveOpponentInWar(opponent);
    store().opponentRealmPlayerID.clear();
    reviveSub_ = store().subscribe(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND,
                                   [this](qor::Event& e) { onReviveOpponentRespond(e); });
}

void HomeBattleLink::onReviveOpponentRespond(qor::Event& event) {
    if (released_) return;
    // Heard once for each confirmed revival, so a later reply that was not asked for here is not
    // answered.
    reviveSub_.reset();
    WindowLayer::getInstance()->closeAllWindow();
    auto* data = dynamic_cast<ObjectDataEvent*>(&event);
    const FieldMapPtr* fields = data ? data->dataAs<FieldMapPtr>() : nullptr;
    // An event of another type, other data or a null field map all lead to an empty code, which
    // isCode refuses below, so they end in the no-answer notice.
    const std::string respond =
        fields && *fields ? QORLogic::removeWhiteSpace((*fields)->textOr("respond")) : std::string();
    if (respond == "0") {
        alert(REVIVED);
        // Sent only after a success, to fetch the player's profile and inventory anew.
        BattleRequests::current().getProfileAndInventory();
        return;
    }
    if (!isCode(respond)) {
        alert(WindowText::get("alertWindow", NO_ANSWER_KEY, NO_ANSWER));
        return;
    }
    const std::string text = respondText("reviveOpponent", respond);
    // The fixed failure text comes first, followed by the description's reason or, without one,
    // the code itself.
    alert(std::string(REVIVE_FAILED) + (text.empty() ? respond : text));
}

// ---- player search ----

// ---- the battle page ----

void HomeBattleLink::onBattlePageOpened(const std::shared_ptr<BaseScreen>& page) {
    // The previous page's listeners end even when the new page is null, so at most one battle page
    // is watched.
    pageSubs_.clear();
    if (!page) return;
    // Raw this: the bag is a member; the page's leaving empties it.
    pageSubs_ += page->addEventListener(BattlePageBoardEvents::BACK_TO_SELECT_BATTLE_OR_ARENA_SCREEN,
                                        [this](qor::Event&) { onBacktoSelectBattleOrArenaScreen(); });
    pageSubs_ += page->addEventListener(qor::DisplayEvent::REMOVED_FROM_STAGE, [this, raw = page.get()](qor::Event& e) {
        // The target test leaves out notices from the page's children, whose leaving must not end
        // the watch on the page itself.
        if (auto* de = dynamic_cast<qor::DisplayEvent*>(&e); de && de->target() == raw) onHandleRemoveBattleBoard();
    });
}

void HomeBattleLink::onBacktoSelectBattleOrArenaScreen() {
    if (released_) return;
    home_.removeAllScreen();
}

// Needs no released_ test: it touches only this link's own bag, which may already be empty.
void HomeBattleLink::onHandleRemoveBattleBoard() { pageSubs_.clear(); }
