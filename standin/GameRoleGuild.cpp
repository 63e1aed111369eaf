// GameRole's guilds, on the World's GuildTable (their wars: GameRoleGuildWar.cpp). Every entry but the apply is signed by its sender;
// the apply frame carries "001" in place of its hash, so it proves no more than that the sender
// names a known character. Payloads: a guild id of 8 characters, then a player id of 13 and a
// letter where the request names a player; names blank-padded to 30, the description to 300.
// Codes besides those the screens show: an unknown sender gets "1"; a payload of another shape gets
// the entry's "not found" or failure code ("2" for the search, "3" for an apply, "1" for a leave,
// "2" for a disband, "6" for a creation, "1" for the description, "2" for a kick or an admin
// change, "4" for an applicant's answer). The list's and the member list's group counts are
// decimal; the others have no groups.
#include <algorithm>

#include "standin/GameRole.h"
#include "standin/WireText.h"

namespace standin {

namespace {

using Role = GuildTable::Role;
using Guild = GuildTable::Guild;

// A player id is the realm id of 3 characters and the character id of 10, as the substr calls
// below split it. The guild id that stands for no guild also begins with the realm.
constexpr size_t GUILD_ID = GuildTable::GUILD_ID_WIDTH;
constexpr size_t PLAYER_ID = 13;
constexpr size_t DESCRIPTION_WIDTH = 300;

// The search.
constexpr const char* GUILD_NOT_FOUND = "1";
// The groups of codes overlap: "1" is an unknown guild in the search, a full guild in the apply
// and a missing right in the kick. Each handler must answer with the constants of its own group.
constexpr const char* SEARCH_ERROR = "2";
// The apply.
constexpr const char* GUILD_FULL = "1";
constexpr const char* LEAVE_CURRENT_GUILD = "2";
constexpr const char* APPLY_NO_GUILD = "3";
// The leave.
constexpr const char* NOT_A_MEMBER = "1";
constexpr const char* OWNER_MAY_NOT_LEAVE = "2";
// The disband.
constexpr const char* NOT_OWNER = "1";
constexpr const char* GUILD_GONE = "2";
constexpr const char* STILL_HAS_MEMBERS = "3";
// The creation.
constexpr const char* NAME_TAKEN = "1";
constexpr const char* TOO_LITTLE_GOLD = "2";
constexpr const char* LEVEL_TOO_LOW = "3";
constexpr const char* ALREADY_IN_GUILD = "5";
constexpr const char* BAD_NAME = "6";
// The description.
constexpr const char* UPDATE_FAILED = "1";
// The kick, the admin change and the applicant's answer.
constexpr const char* NOT_ADMIN = "1";
constexpr const char* TARGET_NOT_LISTED = "2";
constexpr const char* KICK_SELF = "3";
constexpr const char* ALREADY_ADMIN = "3";
constexpr const char* NOT_AN_ADMIN = "4";
constexpr const char* APPLICANT_LIMIT = "3";
constexpr const char* APPLICANT_NO_GUILD = "4";

ReplyFields code(const char* c) { return ReplyFields().set("respond", c); }
std::string num(int64_t v) { return std::to_string(v); }
// An applicant or a plain member has no admin rights. Steps reserved to the owner, such as
// assigning admins, compare the role directly instead.
bool canAdmin(Role role) { return role == Role::Owner || role == Role::Admin; }

// Names and descriptions are shown as they are: no control characters.
bool printable(const std::string& text) {
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would be
    // negative and pass for control characters.
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A guild id and a player id, then exactly `letters` more characters.
struct Target {
    std::string guild;
    std::string player;
    std::string letter;
};
std::optional<Target> splitTarget(const std::string& payload, size_t letters) {
    // The length must match exactly, 21 characters without a letter and 22 with one, so the cuts
    // below stay in range and a payload with anything extra is refused. With no letters the last
    // part is empty.
    if (payload.size() != GUILD_ID + PLAYER_ID + letters) return std::nullopt;
    return Target{payload.substr(0, GUILD_ID), payload.substr(GUILD_ID, PLAYER_ID), payload.substr(GUILD_ID + PLAYER_ID)};
}

}  // namespace

void GameRole::installGuild(StandinServer& server) {
    // The apply frame carries "001" where every other frame carries its hash.
    FrameRules apply;
    apply.fixedHash = "001";
    server.setRules("applyGuildData", apply);
    for (const char* entry : {"listingGuildData", "listMemberData"}) server.setHexCounts(entry, false);
    // Each entry is paired with its handler method, so a new request needs one more row here and
    // no lambda of its own.
    const std::vector<std::pair<const char*, ReplyFields (GameRole::*)(const StandinRequest&)>> entries = {
        {"listingGuildData", &GameRole::listGuilds},
        {"searchGuildRespondData", &GameRole::searchGuild},
        {"guildPageInfoData", &GameRole::guildPage},
        {"listMemberData", &GameRole::guildMembers},
        {"applyGuildData", &GameRole::applyGuild},
        {"leaveGuildData", &GameRole::leaveGuild},
        {"disbandGuildData", &GameRole::disbandGuild},
        {"createNewGuildData", &GameRole::createGuild},
        {"updateGuildInfoRespondData", &GameRole::updateGuildInfo},
        {"kickMemberData", &GameRole::kickMember},
        {"assignAdminData", &GameRole::assignAdmin},
        {"acceptRejectApplicantData", &GameRole::acceptRejectApplicant},
    };
    for (const auto& [entry, handler] : entries) {
        // The method pointer is copied into the lambda, because the table it comes from is gone
        // once this method returns.
        server.handle(entry, [this, h = handler](const StandinRequest& r) { return (this->*h)(r); }, NAME);
    }
    installGuildWar(server);
}

// Writes a guild onto the player's own character, which holds its id and name apart from the
// GuildTable. Every change of membership here has to be followed by this call, or the character
// would go on showing the old guild. The callers make it after their GuildTable change has
// returned, not inside it.
void GameRole::wearGuild(const std::string& playerId, const std::string& guildId, const std::string& guildName) {
    if (playerId.size() != PLAYER_ID) return;
    const std::string realm = playerId.substr(0, 3);
    world_.changeItems(realm, playerId.substr(3), [&](World::ItemStock& s) {
        // No guild is written as the realm and five zeros, "00300000" for realm "003", which keeps
        // the width of a guild id.
        s.character.realmGuildId = guildId.empty() ? realm + "00000" : guildId;
        s.character.guildName = guildId.empty() ? std::string() : guildName;
    });
}

ReplyFields::Row GameRole::guildMemberRow(const std::string& playerId) {
    ReplyFields::Row row{{"realmPlayerID", playerId}};
    if (playerId.size() == PLAYER_ID) {
        // A character in the World comes before the roster entry of the same id, so a live player
        // is listed with the current name and level. If neither is known, the row has just the id.
        if (auto c = world_.character(playerId.substr(0, 3), playerId.substr(3))) {
            row["pChar_Name"] = c->name;
            row["level"] = num(c->level);
            row["nameClass"] = c->className;
            return row;
        }
    }
    if (auto p = world_.guilds().rosterPlayer(playerId)) {
        row["pChar_Name"] = p->name;
        row["level"] = num(p->level);
        row["nameClass"] = p->className;
    }
    return row;
}

ReplyFields GameRole::listGuilds(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    // The list answers to the payload "C" alone; anything else gets the same code as an unknown
    // sender.
    if (r.frame.payload != "C") return code(NOT_FOUND);
    ReplyFields f;
    f.set("respond", OK);
    auto& rows = f.groups["numGuild"];
    for (const Guild& g : world_.guilds().all()) rows.push_back({{"guildName", g.name}, {"realmGuildID", g.id}});
    return f;
}

ReplyFields GameRole::searchGuild(const StandinRequest& r) {
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    // Trimming serves just the test for a blank name; the lookup gets the payload as it was sent.
    if (WireText::trimmed(r.frame.payload).empty()) return code(SEARCH_ERROR);
    const auto g = world_.guilds().findByName(r.frame.payload);
    if (!g) return code(GUILD_NOT_FOUND);
    return ReplyFields()
        .set("respond", OK)
        .set("realmGuildID", g->id)
        .set("guildName", g->name)
        .set("numWins", num(g->wins))
        .set("numDefeats", num(g->defeats))
        .set("numKills", num(g->kills))
        .set("numKilled", num(g->killed))
        .set("createdDateTime", g->createdDateTime);
}

ReplyFields GameRole::guildPage(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto g = world_.guilds().find(r.frame.payload);
    if (!g) return code(GUILD_NOT_FOUND);
    // Two guilds matter on this page: own is the viewer's and g the one shown. The right to
    // declare war depends on the viewer's role in the first, the right to administer on the role
    // in the second.
    const auto own = world_.guilds().guildOf(me);
    // War may be declared by the owner or an admin of another guild ("Y"); not on one's own guild
    // nor without a guild ("N"). A plain member of another guild gets a blank right: the page shows
    // the declare button, and the declaration is refused like any other one not entitled.
    const char* declare = "N";
    if (own && own->id != g->id) declare = canAdmin(own->roleOf(me)) ? "Y" : "";
    ReplyFields page;
    page.set("respond", OK)
        .set("realmPlayerID", me)
        .set("realmGuildID", g->id)
        .set("guildName", g->name)
        .set("createdDateTime", g->createdDateTime)
        .set("description", g->description)
        .set("playerAllowToDeclare", declare)
        .set("playerAllowToAdmin", canAdmin(g->roleOf(me)) ? "Y" : "N")
        .set("guildRanking", num(g->ranking))
        .set("guildPoints", num(g->points))
        .set("attackPower", num(g->attackPower));
    // The war fields are added last, to the same reply, for this guild as this viewer sees it.
    addWarFields(page, g->id, me);
    return page;
}

ReplyFields GameRole::guildMembers(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto g = world_.guilds().find(r.frame.payload);
    if (!g) return code(GUILD_NOT_FOUND);
    // The owner's row is built once and used twice, for the owner fields of the reply and as the
    // first row of the admins.
    const ReplyFields::Row owner = guildMemberRow(g->owner);
    const auto field = [&owner](const char* name) {
        // The row has no name, class or level when the owner is neither a character nor in the
        // roster; those fields are then sent empty.
        const auto it = owner.find(name);
        return it == owner.end() ? std::string() : it->second;
    };
    std::string gender;
    if (g->owner.size() == PLAYER_ID) {
        // The gender is taken from a character in the World; for an owner known just from the
        // roster it stays empty.
        if (auto c = world_.character(g->owner.substr(0, 3), g->owner.substr(3))) gender = c->gender;
    }
    ReplyFields f;
    f.set("respond", OK)
        .set("is_Owner", g->owner == me ? "Y" : "N")
        .set("guildName", g->name)
        .set("ownerRealmPlayerID", g->owner)
        .set("ownerName", field("pChar_Name"))
        .set("gender", gender)
        .set("nameClass", field("nameClass"))
        .set("level", field("level"));
    // The admins' rows start with the owner's.
    auto& admins = f.groups["num_Admin"];
    admins.push_back(owner);
    for (const std::string& id : g->admins) admins.push_back(guildMemberRow(id));
    auto& members = f.groups["num_Non_AdminMember"];
    for (const std::string& id : g->members) members.push_back(guildMemberRow(id));
    auto& applicants = f.groups["num_Applicant"];
    for (const std::string& id : g->applicants) applicants.push_back(guildMemberRow(id));
    return f;
}

ReplyFields GameRole::applyGuild(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    if (world_.guilds().guildOf(me)) return code(LEAVE_CURRENT_GUILD);
    // The code for an unknown guild is set first and stays if the lambda is not run. The other
    // handlers that call change start from a failure code in the same way.
    const char* result = APPLY_NO_GUILD;
    world_.guilds().change(r.frame.payload, [&](Guild& g) {
        // The limit is tested when applying and again when the applicant is accepted, since places
        // can fill up in between.
        if (g.size() >= g.maxPlayers) {
            result = GUILD_FULL;
            return;
        }
        // Applying again keeps the one application.
        if (g.roleOf(me) != Role::Applicant) g.applicants.push_back(me);
        result = OK;
    });
    return code(result);
}

ReplyFields GameRole::leaveGuild(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    // Stays for an unknown guild, for a stranger and for an applicant, whose application is not
    // withdrawn by leaving.
    const char* result = NOT_A_MEMBER;
    world_.guilds().change(r.frame.payload, [&](Guild& g) {
        const Role role = g.roleOf(me);
        if (role == Role::Owner) {
            result = OWNER_MAY_NOT_LEAVE;
        } else if (role == Role::Admin || role == Role::Member) {
            // The player is in one of the two lists; erasing from the other finds nothing and does
            // no harm.
            std::erase(g.admins, me);
            std::erase(g.members, me);
            result = OK;
        }
    });
    // The character loses the guild's id and name only after the guild itself has let the player
    // go.
    if (result == OK) wearGuild(me, "", "");
    return code(result);
}

ReplyFields GameRole::disbandGuild(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto g = world_.guilds().find(r.frame.payload);
    if (!g) return code(GUILD_GONE);
    if (g->owner != me) return code(NOT_OWNER);
    // Applicants do not stand in the way of a disband, but every admin and member has to be gone
    // first. That leaves the owner as the one character whose guild has to be cleared below.
    if (!g->admins.empty() || !g->members.empty()) return code(STILL_HAS_MEMBERS);
    world_.guilds().remove(g->id);
    wearGuild(me, "", "");
    return code(OK);
}

ReplyFields GameRole::createGuild(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    const auto c = world_.character(r.frame.realmId, r.frame.pCharId);
    if (!c) return code(NOT_FOUND);
    if (world_.guilds().guildOf(me)) return code(ALREADY_IN_GUILD);
    const std::string name = WireText::trimmed(r.frame.payload);
    // The name is checked after trimming, so blanks used as padding count neither as a name nor
    // towards its length.
    if (name.empty() || !printable(name) || WireText::charLength(name) > int64_t(GuildTable::NAME_WIDTH)) {
        return code(BAD_NAME);
    }
    if (world_.guilds().findByName(name)) return code(NAME_TAKEN);
    const GuildTable::Rules rules = world_.guilds().rules();
    if (c->level < rules.level) return code(LEVEL_TOO_LOW);
    // The payment is the last check, after name and level, so a creation refused for those reasons
    // costs nothing. The gold is compared and taken in one lambda, so no other change of the
    // character falls between the two.
    bool paid = false;
    world_.changeItems(r.frame.realmId, r.frame.pCharId, [&](World::ItemStock& s) {
        if (s.character.gold < rules.createGold) return;
        s.character.gold -= rules.createGold;
        paid = true;
    });
    if (!paid) return code(TOO_LITTLE_GOLD);
    const std::string id = world_.guilds().create(r.frame.realmId, name, me, WarTable::dateTime(world_.nowSeconds()));
    // As the owner of a guild the player can no longer be taken by another, so the applications
    // still open are removed.
    world_.guilds().withdrawApplications(me);
    wearGuild(me, id, name);
    return ReplyFields().set("respond", OK).set("realmGuildID", id);
}

ReplyFields GameRole::updateGuildInfo(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const std::string& p = r.frame.payload;
    // A payload of exactly the guild id is accepted and clears the description; a shorter one has
    // no complete id.
    if (p.size() < GUILD_ID) return code(UPDATE_FAILED);
    const std::string description = WireText::trimmed(p.substr(GUILD_ID));
    // Measured after trimming and in the characters that charLength counts, so padding to the full
    // width does no harm.
    if (!printable(description) || WireText::charLength(description) > int64_t(DESCRIPTION_WIDTH)) {
        return code(UPDATE_FAILED);
    }
    // One code serves an unknown guild and a sender without admin rights.
    const char* result = UPDATE_FAILED;
    world_.guilds().change(p.substr(0, GUILD_ID), [&](Guild& g) {
        if (!canAdmin(g.roleOf(me))) return;
        g.description = description;
        result = OK;
    });
    return code(result);
}

ReplyFields GameRole::kickMember(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto t = splitTarget(r.frame.payload, 0);
    if (!t) return code(TARGET_NOT_LISTED);
    // Also the answer for an unknown guild, and for an admin who tries to remove another admin or
    // the owner.
    const char* result = NOT_ADMIN;
    world_.guilds().change(t->guild, [&](Guild& g) {
        const Role mine = g.roleOf(me);
        if (!canAdmin(mine)) return;
        // The sender's rights are tested before this, so a plain member who names himself gets
        // NOT_ADMIN and not KICK_SELF.
        if (t->player == me) {
            result = KICK_SELF;
            return;
        }
        const Role theirs = g.roleOf(t->player);
        if (theirs == Role::Member) {
            std::erase(g.members, t->player);
        } else if (theirs == Role::Admin || theirs == Role::Owner) {
            // Only the owner removes an admin; no one removes the owner.
            if (mine != Role::Owner || theirs == Role::Owner) return;
            std::erase(g.admins, t->player);
        } else {
            // Applicants and strangers end here: an application is turned down through
            // acceptRejectApplicant, not by a kick.
            result = TARGET_NOT_LISTED;
            return;
        }
        result = OK;
    });
    if (result == OK) wearGuild(t->player, "", "");
    return code(result);
}

ReplyFields GameRole::assignAdmin(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto t = splitTarget(r.frame.payload, 1);
    // "A" makes a member an admin and "U" makes an admin a member again.
    if (!t || (t->letter != "A" && t->letter != "U")) return code(TARGET_NOT_LISTED);
    const bool promote = t->letter == "A";
    const char* result = NOT_OWNER;
    world_.guilds().change(t->guild, [&](Guild& g) {
        if (g.roleOf(me) != Role::Owner) return;
        const Role theirs = g.roleOf(t->player);
        // An applicant has a role in the guild too, but has to be accepted before becoming an
        // admin.
        if (theirs != Role::Member && theirs != Role::Admin && theirs != Role::Owner) {
            result = TARGET_NOT_LISTED;
        } else if (promote) {
            // Covers the owner as well as the admins, so the owner is not put into the admin list
            // a second time.
            if (theirs != Role::Member) {
                result = ALREADY_ADMIN;
                return;
            }
            // The id moves from one list to the other within one change, so the player is in
            // exactly one of them afterwards and the guild's size stays the same.
            std::erase(g.members, t->player);
            g.admins.push_back(t->player);
            result = OK;
        } else {
            // The owner stays an admin of its own guild.
            if (theirs != Role::Admin) {
                result = NOT_AN_ADMIN;
                return;
            }
            std::erase(g.admins, t->player);
            g.members.push_back(t->player);
            result = OK;
        }
    });
    // The player id is sent back with refusals too, except for those made before the guild is
    // looked up.
    return ReplyFields().set("respond", result).set("reamlPlayerID", t->player);
}

ReplyFields GameRole::acceptRejectApplicant(const StandinRequest& r) {
    const std::string me = r.frame.realmId + r.frame.pCharId;
    if (!world_.character(r.frame.realmId, r.frame.pCharId)) return code(NOT_FOUND);
    const auto t = splitTarget(r.frame.payload, 1);
    if (!t || (t->letter != "A" && t->letter != "R")) return code(APPLICANT_NO_GUILD);
    const bool accept = t->letter == "A";
    // An applicant who joined another guild since can no longer be taken.
    const auto elsewhere = world_.guilds().guildOf(t->player);
    // The other guild was looked up before change, as the lambda is given just this one guild.
    const char* result = APPLICANT_NO_GUILD;
    std::string name;
    world_.guilds().change(t->guild, [&](Guild& g) {
        if (!canAdmin(g.roleOf(me))) {
            result = NOT_ADMIN;
            return;
        }
        if (g.roleOf(t->player) != Role::Applicant) {
            result = TARGET_NOT_LISTED;
            return;
        }
        if (accept && elsewhere) {
            // The outdated application is removed even though the answer is a refusal, so it does
            // not stay in the list. A rejection does not come here and takes the normal path
            // below.
            std::erase(g.applicants, t->player);
            result = TARGET_NOT_LISTED;
            return;
        }
        // Only an acceptance needs a free place: with maxPlayers 20 and 20 in the guild an
        // applicant can still be rejected. The application is kept, so it can be accepted once
        // someone has left.
        if (accept && g.size() >= g.maxPlayers) {
            result = APPLICANT_LIMIT;
            return;
        }
        std::erase(g.applicants, t->player);
        if (accept) g.members.push_back(t->player);
        // The name is copied out because g belongs to the lambda, while wearGuild needs the name
        // after change has returned.
        name = g.name;
        result = OK;
    });
    if (result == OK && accept) {
        // Applications to other guilds are dropped once the player is in, so no second guild finds
        // them in its list. A rejected player keeps them, and the character is left as it was.
        world_.guilds().withdrawApplications(t->player);
        wearGuild(t->player, t->guild, name);
    }
    return code(result);
}

}  // namespace standin
