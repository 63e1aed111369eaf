// PartyListBoardData: the reply of the party-list request. Further fields of the reply are added
// with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class PartyListBoardData : public BaseQORData {
public:
    static constexpr const char* GET_PARTY_LIST_DATA_COMPLETE = "getPartyListDataComplete";

};
