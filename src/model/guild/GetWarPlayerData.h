// GetWarPlayerData: the reply of the guild-war player requests. GET_REVIVE_OPPONENT_DATA_RESPOND
// is raised on the model store with the revive reply's field map. Further fields of the reply are
// added with the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GetWarPlayerData : public BaseQORData {
public:
    static constexpr const char* GET_REVIVE_OPPONENT_DATA_RESPOND = "getReviveOpponentDataRespond";

};
