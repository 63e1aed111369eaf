// GameRole: the stand-in game server of the home hub: the character summary and the recovery poll
// (GameRoleHome.cpp), the profile and bag and the item detail and download-id requests
// (GameRoleItems.cpp), the item actions (GameRoleItemActions.cpp), the player search by name
// (GameRoleSearch.cpp), the mines list and dig (GameRoleMines.cpp), the hunt list, monster details
// and engage requests (GameRoleHunt.cpp), the party list, creation and join (GameRoleParty.cpp), the
// merchant's list and purchase (GameRoleMerchant.cpp), the blacksmith (GameRoleBlacksmith.cpp), the
// leaderboards (GameRoleLeaderBoard.cpp), the allies with their vault and hiring (GameRoleAllies.cpp),
// the guilds (GameRoleGuild.cpp) and their wars (GameRoleGuildWar.cpp),
// answered from the World. Each handler answers one dataConfig entry; unknown players get "1". Safe
// from any thread (the World locks).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "standin/StandinServer.h"
#include "standin/World.h"

namespace standin {

class GameRole {
public:
    static constexpr const char* NAME = "GameRole";
    static constexpr const char* OK = "0";
    // The player, item or template asked for does not exist.
    static constexpr const char* NOT_FOUND = "1";
    // A player search that found no character of that name.
    static constexpr const char* NO_SUCH_PLAYER = "9";
    // Party creation refused: the player already leads or belongs to a party, the fight is not
    // one a party may be opened on, the payload has another shape.
    static constexpr const char* CREATE_IN_PARTY = "1";
    static constexpr const char* CREATE_UNKNOWN_FIGHT = "2";
    static constexpr const char* CREATE_MALFORMED = "3";
    // Party join refused: level above or below the party's range, party full, wrong password, party
    // not open (also for an unknown player, one already in a party, or a payload of another shape).
    static constexpr const char* JOIN_LEVEL_HIGH = "1";
    static constexpr const char* JOIN_LEVEL_LOW = "2";
    static constexpr const char* JOIN_FULL = "3";
    static constexpr const char* JOIN_WRONG_PASSWORD = "4";
    static constexpr const char* JOIN_NOT_OPEN = "5";
    // Purchase refused: too little gold, no room in the bag, a template the merchant does not sell
    // or the character may not have (class, level), a payload of another shape or an unknown player.
    static constexpr const char* BUY_NO_GOLD = "1";
    static constexpr const char* BUY_BAG_FULL = "2";
    static constexpr const char* BUY_NOT_ALLOWED = "3";
    static constexpr const char* BUY_ERROR = "4";

    explicit GameRole(World& world) : world_(world) {}

    // Registers the handlers of the entries the server's document has.
    void install(StandinServer& server);

    // The handlers (public for tests).
    ReplyFields homeData(const StandinRequest& r);
    ReplyFields recoveryData(const StandinRequest& r);
    ReplyFields profileAndInventory(const StandinRequest& r);
    ReplyFields itemDetail(const StandinRequest& r);
    ReplyFields downloadId(const StandinRequest& r);
    ReplyFields searchPlayer(const StandinRequest& r);
    // The item actions (GameRoleItemActions.cpp).
    ReplyFields useItem(const StandinRequest& r);
    ReplyFields equipItem(const StandinRequest& r);
    ReplyFields sellItem(const StandinRequest& r);
    ReplyFields discardItems(const StandinRequest& r);
    // The mines (GameRoleMines.cpp).
    ReplyFields minesList(const StandinRequest& r);
    ReplyFields dig(const StandinRequest& r);
    // The hunt (GameRoleHunt.cpp); combatHost is the combat server named in an engaged fight.
    ReplyFields huntList(const StandinRequest& r);
    ReplyFields monsterInfo(const StandinRequest& r);
    ReplyFields engageMonster(const StandinRequest& r, const std::string& combatHost);
    // The party list, creation and join (GameRoleParty.cpp).
    ReplyFields partyList(const StandinRequest& r);
    ReplyFields createParty(const StandinRequest& r);
    ReplyFields joinParty(const StandinRequest& r);
    // The party lobby's poll (the fight's server named combatHost), kick and abandon (GameRoleLobby.cpp).
    ReplyFields lobbyInfo(const StandinRequest& r, const std::string& combatHost);
    ReplyFields kickFromLobby(const StandinRequest& r);
    ReplyFields abandonParty(const StandinRequest& r);
    // The player's running fight or waiting party, for a resume (GameRoleLobby.cpp).
    ReplyFields partyInformation(const StandinRequest& r, const std::string& combatHost);
    // The merchant's list and purchase (GameRoleMerchant.cpp).
    ReplyFields merchantList(const StandinRequest& r);
    ReplyFields buyItem(const StandinRequest& r);
    // The blacksmith (GameRoleBlacksmith.cpp): the offer, the level, quality and socket work, the
    // bought socket, and a gem added (replace false) or replaced.
    ReplyFields upgradeOffer(const StandinRequest& r);
    ReplyFields upgradeItem(const StandinRequest& r);
    ReplyFields purchaseSocket(const StandinRequest& r);
    ReplyFields setGem(const StandinRequest& r, bool replace);
    // The four leaderboards (GameRoleLeaderBoard.cpp).
    ReplyFields leaderBoard(const StandinRequest& r);
    // Another player's profile (GameRoleProfile.cpp): the identity in the payload, "1" when unknown.
    ReplyFields otherPlayerProfile(const StandinRequest& r);
    // Player battles (GameRoleBattle.cpp): the battle page, an action (kind "A" attack, "C" cast,
    // "T" steal, "P" special), the Druid's self heal and a revival.
    ReplyFields battlePage(const StandinRequest& r);
    ReplyFields battleAction(const StandinRequest& r, const std::string& kind);
    ReplyFields druidSpecial(const StandinRequest& r);
    ReplyFields reviveOpponent(const StandinRequest& r);
    // The arenas (GameRoleArena.cpp): create, the lobby poll and start (a fight's server named
    // combatHost when the combat role names none), abandon and kick on one entry, list, join, ready.
    ReplyFields createArena(const StandinRequest& r);
    ReplyFields arenaLobby(const StandinRequest& r, const std::string& combatHost);
    ReplyFields startArena(const StandinRequest& r, const std::string& combatHost);
    ReplyFields abandonOrKickArena(const StandinRequest& r);
    ReplyFields arenaList(const StandinRequest& r);
    ReplyFields joinArena(const StandinRequest& r);
    ReplyFields readyArena(const StandinRequest& r);
    // The allies (GameRoleAllies.cpp): the allies list (own or another player's), the vault and its
    // collection, the hire list, a hire and a drop.
    ReplyFields alliesInfo(const StandinRequest& r);
    ReplyFields vaultInfo(const StandinRequest& r);
    ReplyFields collectVault(const StandinRequest& r);
    ReplyFields hireAlliesList(const StandinRequest& r);
    ReplyFields hireAlly(const StandinRequest& r);
    ReplyFields dropAlly(const StandinRequest& r);
    // The guilds (GameRoleGuild.cpp): list, search, page, members, apply, leave, disband, create,
    // the description, and the owner's and admins' work on members and applicants.
    ReplyFields listGuilds(const StandinRequest& r);
    ReplyFields searchGuild(const StandinRequest& r);
    ReplyFields guildPage(const StandinRequest& r);
    ReplyFields guildMembers(const StandinRequest& r);
    ReplyFields applyGuild(const StandinRequest& r);
    ReplyFields leaveGuild(const StandinRequest& r);
    ReplyFields disbandGuild(const StandinRequest& r);
    ReplyFields createGuild(const StandinRequest& r);
    ReplyFields updateGuildInfo(const StandinRequest& r);
    ReplyFields kickMember(const StandinRequest& r);
    ReplyFields assignAdmin(const StandinRequest& r);
    ReplyFields acceptRejectApplicant(const StandinRequest& r);
    // The guild wars (GameRoleGuildWar.cpp): the declaration and its answer, the count-down, the
    // summary, the fighters of a side, the forfeit, the history and a finished war's fighters.
    ReplyFields declareWar(const StandinRequest& r);
    ReplyFields answerWar(const StandinRequest& r);
    ReplyFields warCountDown(const StandinRequest& r);
    ReplyFields warSummary(const StandinRequest& r);
    ReplyFields warPlayers(const StandinRequest& r);
    ReplyFields forfeitWar(const StandinRequest& r);
    ReplyFields warHistory(const StandinRequest& r);
    ReplyFields warHistoryDetails(const StandinRequest& r);

private:
    void installHome(StandinServer& server);
    void installItems(StandinServer& server);
    void installSearch(StandinServer& server);
    void installItemActions(StandinServer& server);
    void installMines(StandinServer& server);
    void installHunt(StandinServer& server);
    void installParty(StandinServer& server);
    // The party lobby's poll, kick and abandon (GameRoleLobby.cpp).
    void installLobby(StandinServer& server);
    // The merchant (GameRoleMerchant.cpp).
    void installMerchant(StandinServer& server);

    // Opens the fight of a party on its monster, with its members as fighters (GameRoleHunt.cpp).
    std::optional<Fight> startPartyFight(const PartyTable::Party& party, const std::string& combatHost);
    void installBlacksmith(StandinServer& server);
    void installLeaderBoard(StandinServer& server);
    void installProfile(StandinServer& server);
    void installBattle(StandinServer& server);
    void installArena(StandinServer& server);
    void installAllies(StandinServer& server);
    void installGuild(StandinServer& server);
    // Gives the player's character the guild's id and name, or no guild for an empty id.
    void wearGuild(const std::string& playerId, const std::string& guildId, const std::string& guildName);
    // A member-list row of the player: an account's character as it stands, or a roster player.
    ReplyFields::Row guildMemberRow(const std::string& playerId);
    // The page's war fields of a guild as the viewer sees them (GameRoleGuildWar.cpp).
    void addWarFields(ReplyFields& page, const std::string& guildId, const std::string& viewer);
    // Whether the player's guild is at war (phase "W").
    bool atWar(const std::string& playerId);
    // A fighter of a guild at war as a battle opponent (none for anyone else); reads the World, so
    // never under its lock.
    std::optional<BattleTable::Opponent> warOpponent(const std::string& playerId);
    // The code of me's attack on a war opponent, counting the kill or the death; under the World's
    // lock (reads the war and guild tables only).
    std::string warBattle(const Character& me, const BattleTable::Opponent& foe);
    // The revival of a fighter of a war under way by the reviver (code), none for anyone else.
    std::optional<std::string> warRevive(const std::string& reviver, const std::string& playerId);
    void installGuildWar(StandinServer& server);
    // An allies-list row of the player (hireable, account or opponent), or none for no one known.
    std::optional<ReplyFields::Row> allyRow(const std::string& playerId);
    // The owner's allies as the hire and drop replies list them (realPlayerId, pCharName).
    std::vector<ReplyFields::Row> allyNameRows(const std::string& owner);
    // A player's dragon balls in the bag and gold (an opponent has gold only).
    std::pair<int64_t, int64_t> dragonBallsAndGold(const std::string& playerId);

    World& world_;
};

}  // namespace standin
