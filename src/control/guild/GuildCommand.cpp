/*
 * Turns guild and guild-war calls into request frames, posts them, and hands the replies on. A
 * public operation puts its payload together and picks a reply path: a new record, a record the
 * model store already holds, or the bare field map. These paths meet in send, which numbers the
 * request, picks the server address and wraps the delivery so that it does nothing once the
 * command is gone. When the reply comes, the delivery cuts the text by the entry's layout, fills
 * its target and raises an event on the store. The war count-down takes the same road through send
 * but ends in a stored callback instead of an event.
 */
#include "control/guild/GuildCommand.h"

#include "event/ObjectDataEvent.h"
#include "logic/QORLogic.h"
#include "logic/RequestFrame.h"
#include "model/MainData.h"
#include "model/guild/AcceptRejectApplicantData.h"
#include "model/guild/AcceptRejectWarData.h"
#include "model/guild/AnnouncementData.h"
#include "model/guild/ApplyGuildData.h"
#include "model/guild/AssignAdminData.h"
#include "model/guild/CreateNewGuildData.h"
#include "model/guild/DeclareWarData.h"
#include "model/guild/DisbandGuildData.h"
#include "model/guild/ForfeitWarData.h"
#include "model/guild/GetWarHistoryDetails.h"
#include "model/guild/GetWarPlayerData.h"
#include "model/guild/GuildPageInfoData.h"
#include "model/guild/KickMemberData.h"
#include "model/guild/LeaveGuildData.h"
#include "model/guild/ListMemberData.h"
#include "model/guild/ListingGuildData.h"
#include "model/guild/SearchGuildRespondData.h"
#include "model/guild/UpdateGuildInfoRespondData.h"
#include "model/guild/WarCountDownData.h"
#include "model/guild/WarHistoryData.h"
#include "model/guild/WarSummaryData.h"
#include "model/login/LoginData.h"
#include "platform/core/Log.h"

namespace {
// Names for the hexCounts flag that ends up in the entry's parse. The choice belongs to the
// request, so a new operation has to pick the one that matches its reply.
constexpr bool HEX = true;
constexpr bool DECIMAL = false;

// The std::any holds exactly the pointer type passed in, so a listener's any_cast has to name that
// type, such as std::shared_ptr<ListingGuildData>. A cast to a base or const version of it fails.
void announce(const char* event, std::any data) {
    ObjectDataEvent notice(event, false, false, std::move(data));
    MainData::getInstance().raise(notice);
}

// Only writes the log line; outcome completes its sentence. The caller still decides whether the
// lost reply is delivered or dropped.
void noteLost(const DataConfigEntry& entry, const char* outcome) {
    qor::logWarn("GuildCommand: the server did not answer ", entry.name(), "; ", outcome,
                 " (check the network and the server address of the sign-in record)");
}
}  // namespace

// self_ is a shared cell that holds the address of this command. Reply handlers keep a weak
// pointer to the cell, never a bare pointer to the command.
GuildCommand::GuildCommand() : self_(std::make_shared<GuildCommand*>(this)) {}

// Clearing the cell matters when a handler further up the stack still holds it locked, for example
// when a listener destroys the command during an announcement. A nested handler can then still
// lock the cell, but finds null in it.
GuildCommand::~GuildCommand() { *self_ = nullptr; }

void GuildCommand::setPost(Post post) { sender_.setPost(std::move(post)); }

// The hashed form is left to CommandSender. The other form is put together here from the sign-in
// record, where a realm or character id that is not set goes out as empty text.
std::string GuildCommand::guildFrame(const std::string& entryName, const std::string& payload, bool hashed) {
    const std::string commandId = CommandSender::entry(entryName).commandId();
    if (hashed) return CommandSender::playerFrame(commandId, payload);
    const auto login = MainData::getInstance().loginData();
    RequestFrame frame;
    frame.commandId = commandId;
    frame.payload = payload;
    frame.realmId = login->realmId.value_or("");
    frame.pCharId = login->pCharId.value_or("");
    frame.hashArgument = std::string();  // "001" in the hash field
    return frame.build();
}

// The common path of all requests. The delivery gets the reply, the entry and the number returned
// here, so a caller can match the two.
GuildCommand::RequestNumber GuildCommand::send(const char* entryName, Server server,
                                               const std::string& payload, Delivery delivery, bool hashed) {
    // One counter serves all operations, count-down requests included, so the numbers of one kind
    // of request can have gaps. The first number is 1, which leaves 0 free to mean that nothing
    // was asked yet.
    const RequestNumber number = ++lastNumber_;
    // The handler outlives this call, so it captures its own copy of the name and looks the entry
    // up again when the reply arrives.
    const std::string name = entryName;
    const std::string address =
        (server == Server::Chat ? CommandSender::chatServerAddress() : CommandSender::gameServerAddress()) +
        CommandSender::entry(name).requestLink();
    std::weak_ptr<GuildCommand*> weak = self_;
    CommandSender::Handler handler = [weak, name, number,
                                      delivery = std::move(delivery)](const ReplyValue& reply) {
        // The lock also keeps the cell alive while the delivery runs, even if the delivery leads
        // to the command's destruction.
        auto self = weak.lock();
        if (!self || !*self) return;
        delivery(reply, CommandSender::entry(name), number);
    };
    // The frame is built at the time of the call, so it carries the sign-in record as it stands
    // now, not as it may be when the reply comes.
    const std::string frame = guildFrame(name, payload, hashed);
    sender_.post(address, frame, std::move(handler), entryName);
    return number;
}

// R has to have a requestNumber field. Each reply fills a record of its own, so two overlapping
// requests never write into the same object. The request goes to the game server; a chat request
// needs another path.
template <typename R>
GuildCommand::RequestNumber GuildCommand::sendForRecord(const char* entryName, const std::string& payload,
                                                        const char* event, bool hexCounts, bool hashed) {
    return send(
        entryName, Server::Game, payload,
        [event, hexCounts](const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber number) {
            // A lost reply reads as empty text: the record holds an empty code.
            if (reply.isIOError()) noteLost(entry, "the reply holds no code");
            auto record = std::make_shared<R>();
            QORLogic::convertDynamicToStaticObject(entry.parse(reply.text, hexCounts), *record);
            // Set after the conversion and before the event, so listeners already see the number
            // when they are called.
            record->requestNumber = number;
            announce(event, record);
        },
        hashed);
}

// Refills a shared record in place, so whoever holds that pointer sees the new values before the
// event is raised. Overlapping reads write to the same record and the last reply to arrive wins.
// If request 4 asks for guild "7" and request 5 for guild "9", and reply 5 comes first, the record
// ends with the data of "7", number 4 and askedGuildId "7".
template <typename R>
GuildCommand::RequestNumber GuildCommand::sendForHeldRecord(const char* entryName, const std::string& payload,
                                                            std::shared_ptr<R> (MainData::*get)(),
                                                            const char* event, bool hexCounts,
                                                            const std::string& askedGuildId) {
    return send(entryName, Server::Game, payload,
                [get, event, hexCounts, askedGuildId](const ReplyValue& reply, const DataConfigEntry& entry,
                                                      RequestNumber number) {
                    if (reply.isIOError()) {
                        noteLost(entry, "the record keeps what it holds and no reply is announced");
                        return;
                    }
                    // The getter runs when the reply arrives, not when the request is sent, so the
                    // record filled is the one the store holds at that moment.
                    std::shared_ptr<R> record = (MainData::getInstance().*get)();
                    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text, hexCounts), *record);
                    record->requestNumber = number;
                    // Decided at compile time: a record class without an askedGuildId field simply
                    // skips the assignment, so such a class can use this path too.
                    if constexpr (requires { record->askedGuildId; }) record->askedGuildId = askedGuildId;
                    announce(event, record);
                });
}

// For replies that have no record class. The map has no place for the request number, so a
// listener cannot tell from the data which request was answered.
GuildCommand::RequestNumber GuildCommand::sendForFields(const char* entryName, Server server,
                                                        const std::string& payload, const char* event,
                                                        bool hexCounts) {
    return send(entryName, server, payload,
                [event, hexCounts](const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber) {
                    if (reply.isIOError()) noteLost(entry, "the reply holds no code");
                    announce(event, std::make_shared<FieldMap>(entry.parse(reply.text, hexCounts)));
                });
}

GuildCommand::RequestNumber GuildCommand::listingGuild(const std::string& kind) {
    return sendForRecord<ListingGuildData>("listingGuildData", kind,
                                           ListingGuildData::GET_LISTING_GUILD_DATA_COMPLETE, DECIMAL);
}

GuildCommand::RequestNumber GuildCommand::searchGuildByName(const std::string& name) {
    return sendForRecord<SearchGuildRespondData>(
        "searchGuildRespondData", name, SearchGuildRespondData::SEARCH_GUILD_RESPOND_DATA_COMPLETE, HEX);
}

GuildCommand::RequestNumber GuildCommand::createNewGuild(const std::string& name) {
    return sendForRecord<CreateNewGuildData>("createNewGuildData", name,
                                             CreateNewGuildData::CREATE_NEW_GUILD_RESPOND, HEX);
}

// The id is passed twice: once as the payload, and once to be noted in the shared record so that a
// screen can check whose page it is showing.
GuildCommand::RequestNumber GuildCommand::getGuildPageInfo(const std::string& guildId) {
    return sendForHeldRecord<GuildPageInfoData>("guildPageInfoData", guildId, &MainData::guilPageInfo,
                                                GuildPageInfoData::GET_GUILD_PAGE_INFO_COMPLETE, HEX,
                                                guildId);
}

GuildCommand::RequestNumber GuildCommand::updateGuildInfo(const std::string& payload) {
    return sendForRecord<UpdateGuildInfoRespondData>(
        "updateGuildInfoRespondData", payload, UpdateGuildInfoRespondData::UPDATE_GUILD_INFO_COMPLETE, HEX);
}

GuildCommand::RequestNumber GuildCommand::getAnnouncement(const std::string& guildId, const std::string& mode,
                                                          const std::string& page) {
    // For guild "12" the latest-message mode "L" gives "12L" and drops the page. A mode "N" with
    // page "1" would give "12N1".
    const std::string payload =
        guildId + mode + (mode == AnnouncementData::GET_MESSAGE_PARAM_LAST ? "" : page);
    // Written out here because sendForRecord posts to the game server and notes no guild id, while
    // this read goes to the chat server and needs both the number and the guild in a new record.
    return send("announcementData", Server::Chat, payload,
                [guildId](const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber number) {
                    if (reply.isIOError()) noteLost(entry, "the reply holds no code");
                    auto record = std::make_shared<AnnouncementData>();
                    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text, DECIMAL), *record);
                    record->requestNumber = number;
                    record->askedGuildId = guildId;
                    announce(AnnouncementData::GET_ANNOUNCEMENT_DATA_COMPLETE, record);
                });
}

// The event name comes from AnnouncementData, but the data is a FieldMap pointer. A listener has
// to cast it differently from the data of the read above.
GuildCommand::RequestNumber GuildCommand::insertGuildAnnouncement(const std::string& guildId,
                                                                  const std::string& text) {
    return sendForFields("postAnnouncementData", Server::Chat, guildId + text,
                         AnnouncementData::GET_UPDATE_ANNOUNCEMENT_DATA_COMPLETE, DECIMAL);
}

GuildCommand::RequestNumber GuildCommand::getListGuildMember(const std::string& guildId) {
    return sendForHeldRecord<ListMemberData>("listMemberData", guildId, &MainData::listMemberData,
                                             ListMemberData::LIST_MEMBER_DATA_COMPLETE, DECIMAL, guildId);
}

// The one operation here that passes false for hashed, which makes guildFrame take its second
// branch.
GuildCommand::RequestNumber GuildCommand::applyGuild(const std::string& guildId) {
    return sendForRecord<ApplyGuildData>("applyGuildData", guildId, ApplyGuildData::APPLY_GUILD_DATA_RESPOND,
                                         HEX, false);
}

GuildCommand::RequestNumber GuildCommand::leaveGuild(const std::string& guildId) {
    return sendForRecord<LeaveGuildData>("leaveGuildData", guildId, LeaveGuildData::LEAVE_GUILD_DATA_RESPOND,
                                         HEX);
}

GuildCommand::RequestNumber GuildCommand::disbandGuild(const std::string& guildId) {
    return sendForRecord<DisbandGuildData>("disbandGuildData", guildId,
                                           DisbandGuildData::GET_DISBAND_DATA_COMPLETE, HEX);
}

// The ids are joined with nothing between them, guild first: "0012" and "0345" give "00120345".
// Nothing here checks or pads them, so the caller has to pass them in the form the request needs.
GuildCommand::RequestNumber GuildCommand::kickMember(const std::string& guildId,
                                                     const std::string& playerId) {
    return sendForRecord<KickMemberData>("kickMemberData", guildId + playerId,
                                         KickMemberData::KICK_MEMBER_RESPOND, HEX);
}

// The letter goes last, after both ids: "0012", "0345" and "A" give "00120345A". It is sent
// unchecked.
GuildCommand::RequestNumber GuildCommand::AsignGuildAdmin(const std::string& guildId,
                                                          const std::string& playerId,
                                                          const std::string& letter) {
    return sendForRecord<AssignAdminData>("assignAdminData", guildId + playerId + letter,
                                          AssignAdminData::ASSIGN_ADMIN_RESPOND, HEX);
}

GuildCommand::RequestNumber GuildCommand::acceptRejectApplicant(const std::string& guildId,
                                                                const std::string& playerId,
                                                                const std::string& letter) {
    return sendForRecord<AcceptRejectApplicantData>("acceptRejectApplicantData", guildId + playerId + letter,
                                                    AcceptRejectApplicantData::ACCEPT_REJECT_RESPOND, HEX);
}

// The declaring guild comes first. Both parameters are plain strings, so the compiler does not
// catch a swapped call.
GuildCommand::RequestNumber GuildCommand::declareWar(const std::string& ownGuildId,
                                                     const std::string& targetGuildId) {
    return sendForRecord<DeclareWarData>("declareWarData", ownGuildId + targetGuildId,
                                         DeclareWarData::DECLARE_WAR_RESPOND, DECIMAL);
}

GuildCommand::RequestNumber GuildCommand::acceptRejectWar(const std::string& guildId,
                                                          const std::string& letter) {
    return sendForRecord<AcceptRejectWarData>("acceptRejectWarData", guildId + letter,
                                              AcceptRejectWarData::ACCEPT_REJECT_WAR_RESPOND, DECIMAL);
}

// The slot is filled before the request is sent, because getWarCounDown takes the war from warID
// and the reply takes its callback from the slot. The callback replaced here gets no further
// replies, not even to requests made while it was set.
void GuildCommand::startGetWarCountDown(WarCountDownCallBack callback, const std::string& warId,
                                        std::weak_ptr<const void> receiver) {
    warID = warId;
    currentGetWarCallBack = std::move(callback);
    // A weak pointer that never pointed anywhere stands for "no receiver given".
    const std::weak_ptr<const void> none;
    // expired() is true both for a receiver that was never given and for one that has died, so the
    // difference is recorded here. With the default argument neither pointer orders before the
    // other and the flag is false. A receiver that died before this call still has its control
    // block, so the flag is true and replies are dropped. The comparison has to come before the
    // move on the next line.
    countDownHasReceiver_ = receiver.owner_before(none) || none.owner_before(receiver);
    countDownReceiver_ = std::move(receiver);
    getWarCounDown();
}

void GuildCommand::getWarCounDown() {
    send("warCountDownData", Server::Game, warID,
         [this](const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber) {
             // Runs only while this command lives (send checks it).
             onWarCountDown(reply, entry);
         });
}

// The record goes straight to the callback without an event and without a request number. A lost
// reply is delivered too, so the callback has to cope with an empty code.
void GuildCommand::onWarCountDown(const ReplyValue& reply, const DataConfigEntry& entry) {
    if (reply.isIOError()) noteLost(entry, "the count-down holds no code");
    auto record = std::make_shared<WarCountDownData>();
    QORLogic::convertDynamicToStaticObject(entry.parse(reply.text, DECIMAL), *record);
    // Checked before the callback is touched, since the callback may hold a bare pointer into the
    // receiver.
    if (countDownHasReceiver_ && countDownReceiver_.expired()) return;
    // A copy: the receiver may fill the slot again from inside the call.
    const WarCountDownCallBack receiver = currentGetWarCallBack;
    // An empty callback is allowed; the reply is then dropped.
    if (receiver) receiver(record);
}

GuildCommand::RequestNumber GuildCommand::getWarSummaryData(const std::string& warId) {
    return sendForRecord<WarSummaryData>("warSummaryData", warId, WarSummaryData::WAR_SUMMARY_DATA_COMPLETE,
                                         DECIMAL);
}

// Side follows the war id directly, so war "55" and side "D" give "55D".
GuildCommand::RequestNumber GuildCommand::getWarPlayerData(const std::string& warId,
                                                           const std::string& side) {
    return sendForRecord<GetWarPlayerData>("getWarPlayerData", warId + side,
                                           GetWarPlayerData::GET_WAR_PLAYER_DATA_RESPOND, DECIMAL);
}

GuildCommand::RequestNumber GuildCommand::forfeitWar(const std::string& guildId) {
    return sendForRecord<ForfeitWarData>("forfeitWarData", guildId, ForfeitWarData::FORFEIT_WAR_DATA_COMPLETE,
                                         DECIMAL);
}

// The history is one shared record as well, so a screen should compare askedGuildId with its own
// guild before showing the rows.
GuildCommand::RequestNumber GuildCommand::getWarHistory(const std::string& guildId) {
    return sendForHeldRecord<WarHistoryData>("warHistoryData", guildId, &MainData::warHistoryData,
                                             WarHistoryData::GET_WAR_HISTORY_COMPLETE, DECIMAL, guildId);
}

GuildCommand::RequestNumber GuildCommand::getWarHistoryDetails(const std::string& warId,
                                                               const std::string& side) {
    return sendForRecord<GetWarHistoryDetails>(
        "getWarHistoryDetails", warId + side, GetWarHistoryDetails::GET_WAR_HISTORY_DETAILS_RESPOND, DECIMAL);
}

// The reply is announced as the field map it was cut into, exactly as received; a plain map, so its
// "L" and "H" force nothing. A lost reply is announced as a map whose fields are all empty.
GuildCommand::RequestNumber GuildCommand::reviveOpponentInWar(const std::string& realmPlayerId) {
    return send("reviveOpponentData", Server::Game, realmPlayerId,
                [](const ReplyValue& reply, const DataConfigEntry& entry, RequestNumber) {
                    if (reply.isIOError()) noteLost(entry, "the reply holds no code");
                    const std::string_view text =
                        reply.isIOError() ? std::string_view() : std::string_view(reply.text);
                    // The event name belongs to GetWarPlayerData, yet the data is a FieldMap
                    // pointer and not that record.
                    announce(GetWarPlayerData::GET_REVIVE_OPPONENT_DATA_RESPOND,
                             std::make_shared<FieldMap>(entry.parse(text, HEX)));
                });
}
