// GetPartyInformationData: the reply of the party-information request: the player's running party
// or fight. Further fields of the reply are added with the feature that reads them. Main thread
// only.
#pragma once
#include "model/BaseQORData.h"

class GetPartyInformationData : public BaseQORData {
public:
    Text partyLeaderId = std::string();
    Text combatId = std::string();
    Text serverIp = std::string();

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GetPartyInformationData>("partyLeaderId", &GetPartyInformationData::partyLeaderId),
                ::textField<GetPartyInformationData>("combatId", &GetPartyInformationData::combatId),
                ::textField<GetPartyInformationData>("serverIp", &GetPartyInformationData::serverIp),
            });
        return table;
    }
};
