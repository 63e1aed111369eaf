/*
 * Gives the two party replies that derive from PartyLobbyRecord one field table and one checked
 * way to read their combat server. Only the name in the log label differs between them, supplied
 * by replyName().
 */
#include "model/combat/PartyLobbyRecord.h"

#include "model/combat/CombatHost.h"

std::optional<std::string> PartyLobbyRecord::combatHost() const {
    // An unset serverIp goes to the check as empty text. For the lobby poll the label becomes
    // getLobbyInfoData.serverIp.
    return CombatHost::check(serverIp.value_or(std::string()), std::string(replyName()) + ".serverIp");
}

const FieldTable& PartyLobbyRecord::fieldTable() const {
    using R = PartyLobbyRecord;
    // Built on the first call and shared by both replies, since it holds member pointers, not
    // values.
    static const FieldTable table(BaseQORData::headFieldTable(),
                                  {
                                      ::textField<R>("partyLeaderId", &R::partyLeaderId),
                                      ::textField<R>("combatId", &R::combatId),
                                      ::textField<R>("status", &R::status),
                                      ::textField<R>("announcement", &R::announcement),
                                      ::textField<R>("monsterTemplateId", &R::monsterTemplateId),
                                      ::textField<R>("monsterName", &R::monsterName),
                                      ::textField<R>("secondsToCountDown", &R::secondsToCountDown),
                                      ::textField<R>("monsterLevel", &R::monsterLevel),
                                      ::textField<R>("serverIp", &R::serverIp),
                                      ::optionalFieldsField<R>("numPlayers", &R::numPlayers),
                                  });
    return table;
}
