/*
 * Hosts a player's profile and lays battle results over it. setPlayerData() drops the previous
 * profile with its subscriptions, builds the new one and starts listening; onResult() then swaps
 * in a fresh result board for each reply. The events only say which kind of result is ready, and
 * the board reads the data itself. Once left_ is set nothing clears it, so a board that has left
 * the stage builds neither profile nor result.
 */
#include "view/board/allyProfile/AllyProfile.h"

#include "model/MainData.h"
#include "model/battle/AttackPlayerData.h"
#include "model/battle/BattleSelectionData.h"
#include "model/battle/CastPlayerData.h"
#include "model/battle/SpecialAttackPlayerData.h"
#include "model/battle/StealPlayerData.h"
#include "platform/display/MouseEvent.h"
#include "view/ArtLibrary.h"
#include "view/board/BattleOtherPlayerProfile.h"
#include "view/board/BattleResultBoard.h"
#include "view/window/SpecialAttackSelectionWindow.h"
#include "view/window/WindowLayer.h"

// The selection record is fetched once and shared, so the later subscription is on this same
// object.
AllyProfile::AllyProfile(std::shared_ptr<OtherProfileRequests> requests)
    : requests_(std::move(requests)), battleSelectionData_(MainData::getInstance().battleSelectionData()) {
    setName("allyProfileScreen");
}

AllyProfile::~AllyProfile() = default;

void AllyProfile::setPlayerData(std::optional<FieldMap> player) {
    playerData_ = std::move(player);
    // The map is stored even when nothing is built. Passing none leaves a profile already on show,
    // and its subscriptions, as they are.
    if (!playerData_ || left_) return;
    // Without this a second player would add a second set of handlers, and one attack reply would
    // build the result board twice.
    subs_.clear();
    profileCloseSub_.reset();
    // The member is public, so the parent is checked before removal in case the profile was
    // already taken off.
    if (battleOtherPlayerProfile && battleOtherPlayerProfile->parent() == this) removeChild(battleOtherPlayerProfile);
    battleOtherPlayerProfile = std::make_shared<BattleOtherPlayerProfile>(*playerData_, requests_);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(battleOtherPlayerProfile->content, "closeBtn",
                                                          BattleOtherPlayerProfile::ART_CLASS)) {
        // Raw this: the subscription is a member, ended when the board leaves the stage.
        profileCloseSub_ = close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { onProfileClose(); });
    }
    addChild(battleOtherPlayerProfile);
    auto& store = MainData::getInstance();
    subs_ += store.subscribe(AttackPlayerData::GET_ATTACK_PLAYER_DATA_COMPLETE, [this](qor::Event&) { onResult(BattleResultBoard::Kind::Attack); });
    subs_ += store.subscribe(CastPlayerData::GET_CAST_PLAYER_DATA_COMPLETE, [this](qor::Event&) { onResult(BattleResultBoard::Kind::Cast); });
    subs_ += store.subscribe(StealPlayerData::GET_STEAL_PLAYER_DATA_COMPLETE, [this](qor::Event&) { onResult(BattleResultBoard::Kind::Steal); });
    subs_ += store.subscribe(SpecialAttackPlayerData::GET_SPECIAL_ATTACK_PLAYER_DATA_COMPLETE,
                             [this](qor::Event&) { onResult(BattleResultBoard::Kind::Special); });
    // This event is raised on the selection record, not on the store like the four above.
    subs_ += battleSelectionData_->subscribe(BattleSelectionData::SHOW_SELECTION_WINDOW,
                                             [this](qor::Event&) { openSelectionWindow(); });
}

void AllyProfile::openSelectionWindow() {
    selectionWindow_ = std::make_shared<SpecialAttackSelectionWindow>();
    WindowLayer::getInstance()->openWindow(selectionWindow_);
}

// Only the profile goes. The subs_ stay, so a result that arrives after closing is still shown.
void AllyProfile::onProfileClose() {
    profileCloseSub_.reset();
    if (battleOtherPlayerProfile && battleOtherPlayerProfile->parent() == this) removeChild(battleOtherPlayerProfile);
    battleOtherPlayerProfile.reset();
}

void AllyProfile::onResult(BattleResultBoard::Kind kind) {
    if (left_) return;
    // Windows close before the board goes up, which also clears a loading window left by the
    // request.
    WindowLayer::getInstance()->closeAllWindow();
    removeResultBoard();
    resultBoard_ = std::make_shared<BattleResultBoard>();
    addChild(resultBoard_);
    if (auto close = ArtLibrary::part<qor::DisplayObject>(resultBoard_->content, "btnClose", BattleResultBoard::ART_CLASS)) {
        // Raw this: the subscription is a member, ended with the board or when this board leaves.
        resultCloseSub_ = close->addEventListener(qor::MouseEvent::CLICK, [this](qor::Event&) { removeResultBoard(); });
    }
    // The board reads the reply of its kind and judges every code itself.
    resultBoard_->show(kind);
    // When the kind has no record, gold and experience stay unchanged.
    if (auto record = BattleResultBoard::recordOf(kind)) BattleResultBoard::copyGoldAndXp(*record);
}

// Does nothing when no board is up, so onResult() can call it first each time and keep at most one
// board.
void AllyProfile::removeResultBoard() {
    resultCloseSub_.reset();
    if (resultBoard_ && resultBoard_->parent() == this) removeChild(resultBoard_);
    resultBoard_.reset();
}

void AllyProfile::onScreenRemovedFromStage() {
    BaseBoard::onScreenRemovedFromStage();
    left_ = true;
    subs_.clear();
    profileCloseSub_.reset();
    resultCloseSub_.reset();
}
