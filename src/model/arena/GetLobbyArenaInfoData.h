// GetLobbyArenaInfoData: the reply of the arena lobby poll: leader, combat id, status letter
// FFAArenaStatus ("J" gathering, "D" gone, "K" started), seconds left, the combat server of the
// fight (serverIp, a host with no scheme, kept as text: the lobby builds the address), the wagers
// and rewards, and the roster. Text fields start as "" and lose surrounding blanks when copied;
// numPlayer, one field map per member in the server's order, holds no list until the first reply
// and keeps its rows exactly as received (realmId: the member's whole identity, pCharName,
// classAllowed, level, hpDerived, hpCurrent, energyDerived, energyCurrent, readyIndicator "Y" when
// ready). The model store holds one, refilled by every poll. Main thread only.
#pragma once
#include "model/BaseQORData.h"
#include "model/RecordFields.h"

class GetLobbyArenaInfoData : public BaseQORData {
  public:
    Text leaderId = std::string();
    Text combatId = std::string();
    Text FFAArenaStatus = std::string();
    Text secondToCountDown = std::string();
    Text serverIp = std::string();
    Text allReadyFlag = std::string();
    Text wagerDB = std::string();
    Text wagerCrystal = std::string();
    Text wagerGold = std::string();
    Text rewardDB = std::string();
    Text rewardCrystal = std::string();
    Text rewardGold = std::string();
    OptionalFieldList numPlayer;

    const FieldTable& fieldTable() const override {
        using L = GetLobbyArenaInfoData;
        static const FieldTable table(BaseQORData::headFieldTable(),
                                      {
                                          ::textField<L>("leaderId", &L::leaderId),
                                          ::textField<L>("combatId", &L::combatId),
                                          ::textField<L>("FFAArenaStatus", &L::FFAArenaStatus),
                                          ::textField<L>("secondToCountDown", &L::secondToCountDown),
                                          ::textField<L>("serverIp", &L::serverIp),
                                          ::textField<L>("allReadyFlag", &L::allReadyFlag),
                                          ::textField<L>("wagerDB", &L::wagerDB),
                                          ::textField<L>("wagerCrystal", &L::wagerCrystal),
                                          ::textField<L>("wagerGold", &L::wagerGold),
                                          ::textField<L>("rewardDB", &L::rewardDB),
                                          ::textField<L>("rewardCrystal", &L::rewardCrystal),
                                          ::textField<L>("rewardGold", &L::rewardGold),
                                          ::optionalFieldsField<L>("numPlayer", &L::numPlayer),
                                      });
        return table;
    }
};
