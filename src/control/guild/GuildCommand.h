// GuildCommand: the command of the guild and guild-war requests: 21 to the game server and the
// announcement read and post to the chat server. Each operation builds one request frame
// (RequestFrame, through CommandSender) from its dataConfig entry and the sign-in record, posts it,
// cuts the reply by the entry's layout and delivers it on the model store as an ObjectDataEvent:
// most replies as a new record (data: std::shared_ptr of the record class), the guild page, the
// member list and the war history by refilling the one record the model store holds, the revive
// and announcement-post replies as their field map (data: std::shared_ptr<FieldMap>). The war
// count-down alone goes to the one receiver stored in the count-down slot. Each record carries the
// number of the request it answers; the page, announcement and history records also the guild it
// asked for.
//
// The command examines no reply code (records examine "L" and "H" themselves). A reply lost in
// transport arrives as a reply with an empty code, except for the three records held in place:
// those keep what they hold and no event is raised, so a lost read never blanks a page; the
// caller's loading window then times out. applyGuild's frame carries "001" in the hash field; the
// server must not take that (or any other frame field) as proof of who sends it. Payloads are sent
// exactly as the callers give them (names and descriptions already padded). Replies reach nothing
// once the command is gone. Main thread only.
#pragma once
#include <cstdint>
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
    // Every request gets the next number of its command (from 1); the record of its reply carries
    // it in requestNumber, so a screen waiting for its own request answers only that reply. Field
    // map replies (the announcement post, the revive) carry none.
    using RequestNumber = std::uint64_t;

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

    RequestNumber listingGuild(const std::string& kind);
    // name: blank-padded to 30 characters by the caller; sent as given.
    RequestNumber searchGuildByName(const std::string& name);
    RequestNumber createNewGuild(const std::string& name);
    RequestNumber getGuildPageInfo(const std::string& guildId);
    // payload: the own guild id followed by the description padded to 300, built by the caller.
    RequestNumber updateGuildInfo(const std::string& payload);
    // Mode "L" sends the guild id and the mode alone; any other mode is followed by the page.
    RequestNumber getAnnouncement(const std::string& guildId, const std::string& mode,
                                  const std::string& page = FIRST_PAGE);
    RequestNumber insertGuildAnnouncement(const std::string& guildId, const std::string& text);
    RequestNumber getListGuildMember(const std::string& guildId);
    RequestNumber applyGuild(const std::string& guildId);
    RequestNumber leaveGuild(const std::string& guildId);
    RequestNumber disbandGuild(const std::string& guildId);
    RequestNumber kickMember(const std::string& guildId, const std::string& playerId);
    // letter: "A" promote, "U" demote.
    RequestNumber AsignGuildAdmin(const std::string& guildId, const std::string& playerId,
                                  const std::string& letter);
    // letter: "A" accept, "R" reject.
    RequestNumber acceptRejectApplicant(const std::string& guildId, const std::string& playerId,
                                        const std::string& letter);
    RequestNumber declareWar(const std::string& ownGuildId, const std::string& targetGuildId);
    // guildId: the page whose declared war awaits the answer; letter "A" accept, "R" reject.
    RequestNumber acceptRejectWar(const std::string& guildId, const std::string& letter);
    // Fills the count-down slot (replacing what it held) and asks for the count-down. When a
    // receiver is given, replies are dropped once it has died, so the callback may point into it.
    void startGetWarCountDown(WarCountDownCallBack callback, const std::string& warId,
                              std::weak_ptr<const void> receiver = {});
    // Asks again for the count-down of the stored warID.
    void getWarCounDown();
    RequestNumber getWarSummaryData(const std::string& warId);
    // side: "A" attacker, "D" defender.
    RequestNumber getWarPlayerData(const std::string& warId, const std::string& side = "A");
    RequestNumber reviveOpponentInWar(const std::string& realmPlayerId);
    RequestNumber forfeitWar(const std::string& guildId);
    RequestNumber getWarHistory(const std::string& guildId);
    RequestNumber getWarHistoryDetails(const std::string& warId, const std::string& side = "A");

    // Replaces the transport (tests).
    void setPost(Post post);

    // The frame of an entry with its payload, built now; "001" in place of the hash when not hashed.
    static std::string guildFrame(const std::string& entryName, const std::string& payload,
                                  bool hashed = true);

  private:
    enum class Server { Game, Chat };
    using Delivery =
        std::function<void(const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber number)>;

    RequestNumber send(const char* entryName, Server server, const std::string& payload, Delivery delivery,
                       bool hashed = true);
    template <typename R>
    RequestNumber sendForRecord(const char* entryName, const std::string& payload, const char* event,
                                bool hexCounts, bool hashed = true);
    template <typename R>
    RequestNumber sendForHeldRecord(const char* entryName, const std::string& payload,
                                    std::shared_ptr<R> (MainData::*get)(), const char* event, bool hexCounts,
                                    const std::string& askedGuildId);
    RequestNumber sendForFields(const char* entryName, Server server, const std::string& payload,
                                const char* event, bool hexCounts);
    void onWarCountDown(const ReplyValue& reply, const DataConfigEntry& entry);

    CommandSender sender_{"GuildCommand"};
    std::shared_ptr<GuildCommand*> self_;
    std::weak_ptr<const void> countDownReceiver_;
    bool countDownHasReceiver_ = false;
    RequestNumber lastNumber_ = 0;
};
