// GuildPageInfoData: the reply of the guild page: the guild, the viewer's rights on it (they only
// choose which buttons a screen shows; the server checks every request) and its war. The model store
// holds one, refilled in place by every reply of its kind. Main thread only.
#pragma once
#include "model/BaseQORData.h"

class GuildPageInfoData : public BaseQORData {
  public:
    static constexpr const char* GET_GUILD_PAGE_INFO_COMPLETE = "getGuildPageInfoComplete";

    Text realmPlayerID;
    Text realmGuildID;
    Text guildName;
    Text createdDateTime;
    Text description;
    Text playerAllowToDeclare;
    Text playerAllowToAdmin;
    Text playerAllowToAccept;
    Text warStatus;
    Text warID;
    Text opponentRealmGuildID;
    Text opponentGuildname;
    Text countdownSeconds;
    Text isGuildAttacker;
    Text guildRanking;
    Text guildPoints;
    Text attackPower;
    // The guild the request that filled the record asked for (set by the client, not a wire field).
    std::string askedGuildId;

    const FieldTable& fieldTable() const override {
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<GuildPageInfoData>("realmPlayerID", &GuildPageInfoData::realmPlayerID),
                ::textField<GuildPageInfoData>("realmGuildID", &GuildPageInfoData::realmGuildID),
                ::textField<GuildPageInfoData>("guildName", &GuildPageInfoData::guildName),
                ::textField<GuildPageInfoData>("createdDateTime", &GuildPageInfoData::createdDateTime),
                ::textField<GuildPageInfoData>("description", &GuildPageInfoData::description),
                ::textField<GuildPageInfoData>("playerAllowToDeclare",
                                               &GuildPageInfoData::playerAllowToDeclare),
                ::textField<GuildPageInfoData>("playerAllowToAdmin", &GuildPageInfoData::playerAllowToAdmin),
                ::textField<GuildPageInfoData>("playerAllowToAccept",
                                               &GuildPageInfoData::playerAllowToAccept),
                ::textField<GuildPageInfoData>("warStatus", &GuildPageInfoData::warStatus),
                ::textField<GuildPageInfoData>("warID", &GuildPageInfoData::warID),
                ::textField<GuildPageInfoData>("opponentRealmGuildID",
                                               &GuildPageInfoData::opponentRealmGuildID),
                ::textField<GuildPageInfoData>("opponentGuildname", &GuildPageInfoData::opponentGuildname),
                ::textField<GuildPageInfoData>("countdownSeconds", &GuildPageInfoData::countdownSeconds),
                ::textField<GuildPageInfoData>("isGuildAttacker", &GuildPageInfoData::isGuildAttacker),
                ::textField<GuildPageInfoData>("guildRanking", &GuildPageInfoData::guildRanking),
                ::textField<GuildPageInfoData>("guildPoints", &GuildPageInfoData::guildPoints),
                ::textField<GuildPageInfoData>("attackPower", &GuildPageInfoData::attackPower),
            });
        return table;
    }
};
