// ListingGuildData: the reply of the guild list: the reply head and numGuild, the guild rows
// (guildName blank-padded, realmGuildID) as they arrived. Main thread only.
#pragma once
#include "logic/FieldMap.h"
#include "model/BaseQORData.h"

class ListingGuildData : public BaseQORData {
  public:
    static constexpr const char* GET_LISTING_GUILD_DATA_COMPLETE = "getListingGuildDataComplete";

    FieldList numGuild;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::fieldsField<ListingGuildData>("numGuild", &ListingGuildData::numGuild),
            });
        return table;
    }
};
