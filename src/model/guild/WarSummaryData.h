// WarSummaryData: the reply of the war summary: both guilds, the war's dates, kills, deaths,
// gold, experience and rewards. Main thread only.
#pragma once
#include "model/BaseQORData.h"

// Holds the war summary as texts and describes them through fieldTable(), which pairs each reply
// name with the member that takes its value. Nothing is parsed or checked here, so code that needs
// a count, a date or the countdown converts the text itself. A new field needs both a member and a
// table entry under the name used in the reply; with the member alone, the table would not lead to
// it.
class WarSummaryData : public BaseQORData {
  public:
    static constexpr const char* WAR_SUMMARY_DATA_COMPLETE = "warSummaryDataComplete";

    // Unlike the members of HomeData, which start as empty strings, these have no initializer; a
    // reader should allow for a field that was not filled, for instance with value_or.
    Text warStatus;
    Text attackerRealmGuildID;
    Text warID;
    Text attackerGuildName;
    Text opponentRealmGuildID;
    Text opponentGuildName;
    Text countdownSeconds;
    Text declareDateTime;
    Text acceptDateTime;
    Text startDateTime;
    Text endDateTime;
    Text attackerKill;
    Text attackerDeath;
    Text attackerGold;
    Text attackerXP;
    // The tallies call the second side defender, where the id and name above say opponent.
    Text defenderKill;
    Text defenderDeath;
    Text defenderGold;
    Text defenderXP;
    Text goldReward;
    Text xPReward;

    const FieldTable& fieldTable() const override {
        // Built on the first call and then shared by all instances, which works because the
        // entries hold member pointers and not addresses inside one object.
        static const FieldTable table(
            BaseQORData::headFieldTable(),
            {
                ::textField<WarSummaryData>("warStatus", &WarSummaryData::warStatus),
                ::textField<WarSummaryData>("attackerRealmGuildID", &WarSummaryData::attackerRealmGuildID),
                ::textField<WarSummaryData>("warID", &WarSummaryData::warID),
                ::textField<WarSummaryData>("attackerGuildName", &WarSummaryData::attackerGuildName),
                ::textField<WarSummaryData>("opponentRealmGuildID", &WarSummaryData::opponentRealmGuildID),
                ::textField<WarSummaryData>("opponentGuildName", &WarSummaryData::opponentGuildName),
                ::textField<WarSummaryData>("countdownSeconds", &WarSummaryData::countdownSeconds),
                ::textField<WarSummaryData>("declareDateTime", &WarSummaryData::declareDateTime),
                ::textField<WarSummaryData>("acceptDateTime", &WarSummaryData::acceptDateTime),
                ::textField<WarSummaryData>("startDateTime", &WarSummaryData::startDateTime),
                ::textField<WarSummaryData>("endDateTime", &WarSummaryData::endDateTime),
                ::textField<WarSummaryData>("attackerKill", &WarSummaryData::attackerKill),
                ::textField<WarSummaryData>("attackerDeath", &WarSummaryData::attackerDeath),
                ::textField<WarSummaryData>("attackerGold", &WarSummaryData::attackerGold),
                ::textField<WarSummaryData>("attackerXP", &WarSummaryData::attackerXP),
                ::textField<WarSummaryData>("defenderKill", &WarSummaryData::defenderKill),
                ::textField<WarSummaryData>("defenderDeath", &WarSummaryData::defenderDeath),
                ::textField<WarSummaryData>("defenderGold", &WarSummaryData::defenderGold),
                ::textField<WarSummaryData>("defenderXP", &WarSummaryData::defenderXP),
                ::textField<WarSummaryData>("goldReward", &WarSummaryData::goldReward),
                ::textField<WarSummaryData>("xPReward", &WarSummaryData::xPReward),
            });
        return table;
    }
};
