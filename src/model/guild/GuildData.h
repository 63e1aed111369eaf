// GuildData: the role cache of the guild whose member board is open: that guild's id, whether the
// viewer owns it, and the player ids of the admin, member and applicant rows of the latest member
// list. Not a reply record; the model store holds one (guildData). Roles found here only choose
// which buttons a screen shows: the server checks the rights of every request. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "logic/FieldMap.h"

class GuildData {
  public:
    std::string viewingMemberGuildRealmID;
    std::vector<std::string> adminRealmIDs;
    std::vector<std::string> membersRealmIDs;
    std::vector<std::string> newApplicantRealmIDs;

    bool isGuildOwner() const { return isGuildOwner_; }
    void setIsGuildOwner(bool value) { isGuildOwner_ = value; }

    // The three id lists become exactly the realmPlayerID of these rows, in row order (a row
    // without one gives an empty id).
    void addRealmIDReference(const FieldList& admins, const FieldList& members, const FieldList& applicants);

    // Whether playerId equals, as exact text, an id of that list.
    bool checkIsAdmin(const std::string& playerId) const;
    bool checkIsMember(const std::string& playerId) const;
    bool checkIsApplicant(const std::string& playerId) const;

    // The viewer's player id: the sign-in record's realmId followed by pCharId.
    static std::string getMainPlayerRealmId();

  private:
    bool isGuildOwner_ = false;
};
