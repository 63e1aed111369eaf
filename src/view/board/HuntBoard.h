// HuntBoard: the hunt tab of the home screen (art "_HuntScreen"): three choices, hunting a monster
// (ListMonsterBoard) or the private or public party list (made by the party-list factory with the
// scope "Y" or "N"). A choice first clears what the board shows; the chosen board's back button
// puts the choices on top again, leaving the board underneath until the next clearing.
// OPEN_HUNT_SELECTION_BOARD on the model store clears the board and shows the choices. Owns the
// choices' art and the board shown; every subscription ends when it leaves the stage, and its
// boards leave with it. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventSource.h"
#include "view/BaseBoard.h"
#include "view/board/HuntBoardEvents.h"

class ListMonsterBoard;

class HuntBoard : public BaseBoard, public HuntBoardEvents {
  public:
    static constexpr const char* ART_CLASS = "_HuntScreen";
    static constexpr const char* CLASS_NAME = "view.board.HuntBoard";
    static constexpr const char* PRIVATE_SCOPE = "Y";
    static constexpr const char* PUBLIC_SCOPE = "N";
    // The back button on a party list's art.
    static constexpr const char* PARTY_LIST_BACK = "huntMonsterBtn";

    // Makes the party-list board of a scope; its art (content) carries PARTY_LIST_BACK.
    using PartyListFactory = std::function<std::shared_ptr<BaseBoard>(const std::string& scope)>;
    // Installs the factory the party choices use (tests) and returns the one it replaces; an empty
    // one puts back the default, which makes a PartyListBoard.
    static PartyListFactory setPartyListFactory(PartyListFactory factory);

    HuntBoard();
    ~HuntBoard() override;

    // What the board shows, for the home screen's tests and the gallery.
    bool choicesShown() const;
    const std::shared_ptr<ListMonsterBoard>& monsterList() const { return monsterList_; }
    const std::shared_ptr<BaseBoard>& partyList() const { return partyList_; }

    const char* kindName() const override { return "HuntBoard"; }

  protected:
    void onScreenRemovedFromStage() override;

  private:
    void showChoices();
    void armChoices();
    void clear();
    void onHuntMonster();
    void onPartyList(const std::string& scope);
    void armBack(const std::shared_ptr<qor::DisplayObjectContainer>& art, const char* part,
                 const char* className);

    std::shared_ptr<ListMonsterBoard> monsterList_;
    std::shared_ptr<BaseBoard> partyList_;
    qor::SubscriptionBag choiceSubs_;
    qor::Subscription backSub_;
    qor::Subscription openSub_;
};
