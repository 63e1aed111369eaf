// GuildPageInfoData: the reply of the guild page. Further fields of the reply are added with the
// feature that reads them. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GuildPageInfoData : public BaseQORData {
public:
    static constexpr const char* GET_GUILD_PAGE_INFO_COMPLETE = "getGuildPageInfoComplete";

};
