// AssignAdminData: the reply of the assign-admin request (promote or demote). Main thread only.
#pragma once
#include "model/guild/BaseMemberActionData.h"

// Adds one text field to the reply head, which it reaches through the otherwise empty
// BaseMemberActionData.
class AssignAdminData : public BaseMemberActionData {
  public:
    static constexpr const char* PROMOTE_ADMIN_PARAM = "A";
    static constexpr const char* DEMOTE_ADMIN_PARAM = "U";
    static constexpr const char* ASSIGN_ADMIN_RESPOND = "assignAdminRespond";

    // Starts as empty text, not unset. The table below uses the same spelling as its key, so the
    // two belong together.
    Text reamlPlayerID{std::string()};

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseMemberActionData::headFieldTable(),
            {
                ::textField<AssignAdminData>("reamlPlayerID", &AssignAdminData::reamlPlayerID),
            });
        return table;
    }
};
