// AcceptRejectWarData: the reply of the answer to a declared war. Its completion event is named by
// the empty text. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class AcceptRejectWarData : public BaseQORData {
  public:
    static constexpr const char* ACCEPT_PARAM = "A";
    static constexpr const char* REJECT_PARAM = "R";
    static constexpr const char* ACCEPT_REJECT_WAR_RESPOND = "";

    Text realmPlayerID{std::string()};

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<AcceptRejectWarData>("realmPlayerID", &AcceptRejectWarData::realmPlayerID),
            });
        return table;
    }
};
