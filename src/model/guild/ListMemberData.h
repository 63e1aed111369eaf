// ListMemberData: the reply of the guild member list. Further fields of the reply are added with
// the feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class ListMemberData : public BaseQORData {
public:
    static constexpr const char* LIST_MEMBER_DATA_COMPLETE = "getListMemberDataComplete";

};
