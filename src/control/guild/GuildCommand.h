// GuildCommand: the command of the guild and guild-war requests: 21 to the game server and the
// announcement read and post to the chat server. Each operation builds one request frame
// (RequestFrame, through CommandSender) from its dataConfig entry and the sign-in record, posts it,
// cuts the reply by the entry's layout and delivers it on the model store as an ObjectDataEvent:
// most replies as a new record (data: std::shared_ptr of the record class), the guild page, the
// member list and the war history by refilling the one record the model store holds, the revive
// and announcement-post replies as their field map (data: std::shared_ptr<FieldMap>). The war
// count-down alone goes to the one receiver stored in the count-down slot.
//
// The command examines no reply code (records examine "L" and "H" themselves). A reply lost in
// transport arrives as a reply with an empty code, except for the three records held in place:
// those keep what they hold and no event is raised, so a lost read never blanks a page; the
// caller's loading window then times out. applyGuild's frame carries "001" in the hash field; the
// server must not take that (or any other frame field) as proof of who sends it. Payloads are sent
// exactly as the callers give them (names and descriptions already padded). Replies reach nothing
// once the command is gone. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "control/game/CommandSender.h"

class FieldMap;
class MainData;
class WarCountDownData;

class GuildCommand {
  public:
    using WarCountDownCallBack = std::function<void(std::shared_ptr<WarCountDownData>)>;
    // Posts a frame to an address; the handler gets the reply once. The default posts through the
    // command's CommandSender with a new MainRequest.
    using Post = CommandSender::Post;

    // The one kind of guild list any screen asks for.
    static constexpr const char* LISTING_KIND = "C";
    // The page of an announcement read in a mode other than the latest.
    static constexpr const char* FIRST_PAGE = "1";

    GuildCommand();
    ~GuildCommand();
    GuildCommand(const GuildCommand&) = delete;
    GuildCommand& operator=(const GuildCommand&) = delete;

    // The count-down slot: the war last asked for and the receiver of every count-down reply.
    std::string warID;
    WarCountDownCallBack currentGetWarCallBack;

    void listingGuild(const std::string& kind);
    // name: blank-padded to 30 characters by the caller; sent as given.
    void searchGuildByName(const std::string& name);
    void createNewGuild(const std::string& name);
    void getGuildPageInfo(const std::string& guildId);
    // payload: the own guild id followed by the description padded to 300, built by the caller.
    void updateGuildInfo(const std::string& payload);
    // Mode "L" sends the guild id and the mode alone; any other mode is followed by the page.
    void getAnnouncement(const std::string& guildId, const std::string& mode,
                         const std::string& page = FIRST_PAGE);
    void insertGuildAnnouncement(const std::string& guildId, const std::string& text);
    void getListGuildMember(const std::string& guildId);
    void applyGuild(const std::string& guildId);
    void leaveGuild(const std::string& guildId);
    void disbandGuild(const std::string& guildId);
    void kickMember(const std::string& guildId, const std::string& playerId);
    // letter: "A" promote, "U" demote.
    void AsignGuildAdmin(const std::string& guildId, const std::string& playerId, const std::string& letter);
    // letter: "A" accept, "R" reject.
    void acceptRejectApplicant(const std::string& guildId, const std::string& playerId,
                               const std::string& letter);
    void declareWar(const std::string& ownGuildId, const std::string& targetGuildId);
    // guildId: the page whose declared war awaits the answer; letter "A" accept, "R" reject.
    void acceptRejectWar(const std::string& guildId, const std::string& letter);
    // Fills the count-down slot (replacing what it held) and asks for the count-down. When a
    // receiver is given, replies are dropped once it has died, so the callback may point into it.
    void startGetWarCountDown(WarCountDownCallBack callback, const std::string& warId,
                              std::weak_ptr<const void> receiver = {});
    // Asks again for the count-down of the stored warID.
    void getWarCounDown();
    void getWarSummaryData(const std::string& warId);
    // side: "A" attacker, "D" defender.
    void getWarPlayerData(const std::string& warId, const std::string& side = "A");
    void reviveOpponentInWar(const std::string& realmPlayerId);
    void forfeitWar(const std::string& guildId);
    void getWarHistory(const std::string& guildId);
    void getWarHistoryDetails(const std::string& warId, const std::string& side = "A");

    // Replaces the transport (tests).
    void setPost(Post post);

    // The frame of an entry with its payload, built now; "001" in place of the hash when not hashed.
    static std::string guildFrame(const std::string& entryName, const std::string& payload,
                                  bool hashed = true);

  private:
    enum class Server { Game, Chat };
    using Delivery = std::function<void(const ReplyValue& reply, const DataConfigEntry& entry)>;

    void send(const char* entryName, Server server, const std::string& payload, Delivery delivery,
              bool hashed = true);
    template <typename R>
    void sendForRecord(const char* entryName, const std::string& payload, const char* event, bool hexCounts,
                       bool hashed = true);
    template <typename R>
    void sendForHeldRecord(const char* entryName, const std::string& payload,
                           std::shared_ptr<R> (MainData::*get)(), const char* event, bool hexCounts);
    void sendForFields(const char* entryName, Server server, const std::string& payload, const char* event,
                       bool hexCounts);
    void onWarCountDown(const ReplyValue& reply, const DataConfigEntry& entry);

    CommandSender sender_{"GuildCommand"};
    std::shared_ptr<GuildCommand*> self_;
    std::weak_ptr<const void> countDownReceiver_;
    bool countDownHasReceiver_ = false;
};
