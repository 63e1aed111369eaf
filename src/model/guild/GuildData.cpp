/*
 * Keeps the viewed guild's roles as three id lists and answers role questions by a linear search
 * in them. The answers reflect the last call of addRealmIDReference.
 */
#include "model/guild/GuildData.h"

#include <algorithm>

#include "model/MainData.h"
#include "model/login/LoginData.h"

namespace {
std::vector<std::string> idsOf(const FieldList& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    // Rows without an id keep their place, so index i here is row i of the list.
    for (const FieldMap& row : rows) ids.push_back(row.textOr("realmPlayerID"));
    return ids;
}

bool holds(const std::vector<std::string>& ids, const std::string& playerId) {
    return std::find(ids.begin(), ids.end(), playerId) != ids.end();
}
}  // namespace

void GuildData::addRealmIDReference(const FieldList& admins, const FieldList& members,
                                    const FieldList& applicants) {
    // Assignment replaces the old ids, so a player who is gone from the new rows loses the role.
    adminRealmIDs = idsOf(admins);
    membersRealmIDs = idsOf(members);
    newApplicantRealmIDs = idsOf(applicants);
}

bool GuildData::checkIsAdmin(const std::string& playerId) const { return holds(adminRealmIDs, playerId); }
bool GuildData::checkIsMember(const std::string& playerId) const { return holds(membersRealmIDs, playerId); }
bool GuildData::checkIsApplicant(const std::string& playerId) const {
    return holds(newApplicantRealmIDs, playerId);
}

std::string GuildData::getMainPlayerRealmId() {
    const auto login = MainData::getInstance().loginData();
    // Joined without a separator: realmId 3 and pCharId 45 give 345. An unset part adds nothing.
    return login->realmId.value_or("") + login->pCharId.value_or("");
}
