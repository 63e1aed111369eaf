// AllyProfile: a board with no art of its own that hosts another player's profile board and shows
// the results of the attacks made from it. Setting a player map builds the profile (which asks for
// the profile itself) and from then on, until the board leaves the stage, every attack, cast, steal
// and special-attack result replaces the result board over it (the gold and experience of the
// reply go into the home data), and the special-attack choice opens its selection window. The
// profile's close button and the result board's close button take them down. Main thread only.
#pragma once
#include <memory>
#include <optional>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/BattleResultBoard.h"

class BattleOtherPlayerProfile;
class BattleSelectionData;
class OtherProfileRequests;
class SpecialAttackSelectionWindow;

class AllyProfile : public BaseBoard {
public:
    static constexpr const char* CLASS_NAME = "view.board.allyProfile.AllyProfile";

    // requests: where the profile board it builds sends its requests (none: the command registry).
    explicit AllyProfile(std::shared_ptr<OtherProfileRequests> requests = nullptr);
    ~AllyProfile() override;

    const std::optional<FieldMap>& playerData() const { return playerData_; }
    // A map builds the profile of its realmPlayerID; none builds nothing.
    void setPlayerData(std::optional<FieldMap> player);

    // Opens a new special-attack selection window in the window layer.
    void openSelectionWindow();

    std::shared_ptr<BattleOtherPlayerProfile> battleOtherPlayerProfile;
    const std::shared_ptr<BattleResultBoard>& resultBoard() const { return resultBoard_; }
    const std::shared_ptr<SpecialAttackSelectionWindow>& selectionWindow() const { return selectionWindow_; }

    const char* kindName() const override { return "AllyProfile"; }

protected:
    void onScreenRemovedFromStage() override;

private:
    void onResult(BattleResultBoard::Kind kind);
    void onProfileClose();
    void removeResultBoard();

    std::shared_ptr<OtherProfileRequests> requests_;
    std::optional<FieldMap> playerData_;
    std::shared_ptr<BattleSelectionData> battleSelectionData_;
    std::shared_ptr<BattleResultBoard> resultBoard_;
    std::shared_ptr<SpecialAttackSelectionWindow> selectionWindow_;
    bool left_ = false;
    qor::SubscriptionBag subs_;
    qor::Subscription profileCloseSub_;
    qor::Subscription resultCloseSub_;
};
