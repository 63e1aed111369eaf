// SearchGuildRespondData: the reply of the guild search: the guild found and its record of wars. Main thread
// only.
#pragma once
#include "model/BaseQORData.h"

// Carries one guild's identity and war totals as text. The members have no initial value, so a
// field that was never stored can be told from one that holds empty text.
class SearchGuildRespondData : public BaseQORData {
  public:
    static constexpr const char* SEARCH_GUILD_RESPOND_DATA_COMPLETE = "searchGuildRespondDataComplete";

    Text realmGuildID;
    Text guildName;
    // The four totals stay text, so a caller has to convert them before comparing or adding: as
    // text, 9 sorts after 10.
    Text numWins;
    Text numDefeats;
    Text numKills;
    Text numKilled;
    Text createdDateTime;

    const FieldTable& fieldTable() const override {
        // Each key is paired with its member by hand. All the members are of type Text, so
        // swapping numKills and numKilled would still compile and silently exchange the two
        // totals.
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<SearchGuildRespondData>("realmGuildID", &SearchGuildRespondData::realmGuildID),
                ::textField<SearchGuildRespondData>("guildName", &SearchGuildRespondData::guildName),
                ::textField<SearchGuildRespondData>("numWins", &SearchGuildRespondData::numWins),
                ::textField<SearchGuildRespondData>("numDefeats", &SearchGuildRespondData::numDefeats),
                ::textField<SearchGuildRespondData>("numKills", &SearchGuildRespondData::numKills),
                ::textField<SearchGuildRespondData>("numKilled", &SearchGuildRespondData::numKilled),
                ::textField<SearchGuildRespondData>("createdDateTime",
                                                    &SearchGuildRespondData::createdDateTime),
            });
        return table;
    }
};
