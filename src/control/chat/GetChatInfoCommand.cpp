/*
 * Turns each chat call into one chat-server request and puts the reply into the model store. Reads
 * go through one template that is given the getter and setter of the target property; sends go
 * through a second helper that stores a fresh field map. Payloads are plain concatenations, ids
 * first and then the direction or the text, so the order of the parts matters. Party calls need a
 * lobby in the store and send nothing without one.
 */
#include "control/chat/GetChatInfoCommand.h"

#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/social/MessageStatusData.h"
#include "model/social/WorldAnnoucementData.h"
#include "platform/core/Log.h"

std::string GetChatInfoCommand::chatFrame(const std::string& entryName, const std::string& payload) {
    return CommandSender::playerFrame(CommandSender::entry(entryName).commandId(), payload);
}

std::string GetChatInfoCommand::direction(const std::string& sinceId) {
    return sinceId.empty() ? std::string(LATEST) : AFTER + sinceId;
}

// The two ids are joined with no separator, leader first, and ids is left untouched when false is
// returned.
bool GetChatInfoCommand::partyIds(std::string& ids) {
    const auto lobby = MainData::getInstance().lobbyData();
    if (!lobby) return false;
    ids = lobby->textOr("partyLeaderID") + lobby->textOr("combatID");
    return true;
}

bool GetChatInfoCommand::isPending(const std::string& entryName) const { return sender_.isPending(entryName); }

template <typename R>
void GetChatInfoCommand::read(const char* entryName, const std::string& payload, std::shared_ptr<R> (MainData::*get)(),
                              void (MainData::*set)(std::shared_ptr<R>), bool polled) {
    const std::string name = entryName;
    const std::string address = CommandSender::chatServerAddress() + CommandSender::entry(name).requestLink();
    // The handler holds the shared lost set and the member pointers rather than this. It fetches
    // the record when the reply comes, so it fills whatever record the property holds by then.
    auto onReply = [name, get, set, lost = lost_](const ReplyValue& reply) {
        MainData& store = MainData::getInstance();
        std::shared_ptr<R> record = (store.*get)();
        if (reply.isIOError()) {
            // No answer is a failed read, never a logout; what the screens show stays. A poll that
            // keeps failing is logged once, until its read is answered again.
            if (lost->insert(name).second) {
                qor::logWarn("GetChatInfoCommand: the chat server did not answer ", name,
                             "; the shown state stays until a read is answered (check the chat server)");
            }
            // The payload fields are kept and just the code is cleared; the setter below still
            // runs, so listeners get an update whose code is empty.
            record->setRespond("");
        } else {
            if (lost->erase(name)) qor::logInfo("GetChatInfoCommand: the chat server answers ", name, " again");
            QORLogic::convertDynamicToStaticObject(CommandSender::entry(name).parse(reply.text), *record);
        }
        (store.*set)(record);
    };
    const std::string frame = chatFrame(name, payload);
    if (polled) {
        // The same read is not stacked; a read of other lines (another since-id) still goes out.
        sender_.postOnce(CommandSender::refinedKind(name, payload), address, frame, std::move(onReply));
    } else {
        sender_.post(address, frame, std::move(onReply), entryName);
    }
}

void GetChatInfoCommand::send(const char* entryName, const std::string& payload,
                              void (MainData::*set)(std::shared_ptr<FieldMap>)) {
    const std::string name = entryName;
    sender_.post(CommandSender::chatServerAddress() + CommandSender::entry(name).requestLink(), chatFrame(name, payload),
                 [name, set](const ReplyValue& reply) {
                     // A lost reply is parsed as empty text, so a new map is stored then as well,
                     // and fields of an earlier send do not linger in it.
                     auto fields = std::make_shared<FieldMap>(
                         CommandSender::entry(name).parse(reply.isIOError() ? std::string() : reply.text));
                     if (set) (MainData::getInstance().*set)(fields);
                 },
                 entryName);
}

void GetChatInfoCommand::getMessageStatus() {
    read("getMessageStatus", "", &MainData::messageStatusData, &MainData::setMessageStatusData, true);
}

void GetChatInfoCommand::getWorldChat(const std::string& sinceId) {
    read("worldChatData", direction(sinceId), &MainData::worldChatData, &MainData::setWorldChatData, true);
}

void GetChatInfoCommand::getGuildChat(const std::string& realmGuildId, const std::string& sinceId) {
    // With guild id "G7" and since-id "42" the payload is "G7N42"; with an empty since-id it is
    // "G7L".
    read("guildChatData", realmGuildId + direction(sinceId), &MainData::guildChatData, &MainData::setGuildChatData,
         true);
}

void GetChatInfoCommand::getPartyChat(const std::string& sinceId) {
    std::string ids;
    if (!partyIds(ids)) {
        qor::logWarn("GetChatInfoCommand: party chat asked for with no lobby in lobbyData; nothing sent");
        return;
    }
    read("partyChatData", ids + direction(sinceId), &MainData::partyChatData, &MainData::setPartyChatData, true);
}

void GetChatInfoCommand::getWorldAnnoucement() {
    // Not polled: a second call goes out even while the first is unanswered.
    read("getWorldAnnoucement", "", &MainData::wordAnnoucementData, &MainData::setWordAnnoucementData, false);
}

void GetChatInfoCommand::getMessageList() {
    read("getMessageList", LATEST, &MainData::messageListData, &MainData::setMessageListData, false);
}

void GetChatInfoCommand::sendWorldChat(const std::string& text) {
    send("sendWorldChatData", text, &MainData::setSendWorldChatData);
}

void GetChatInfoCommand::sendGuildChat(const std::string& guildId, const std::string& text) {
    send("sendGuildChatData", guildId + text, &MainData::setSendGuildChatData);
}

void GetChatInfoCommand::sendPartyChat(const std::string& text) {
    std::string ids;
    if (!partyIds(ids)) {
        qor::logWarn("GetChatInfoCommand: a party line was typed with no lobby in lobbyData; nothing sent");
        return;
    }
    send("sendPartyChatData", ids + text, &MainData::setSendPartyChatData);
}

void GetChatInfoCommand::deleteEventMessage(const std::string& messageId) {
    // No setter is given, so the reply leaves the store unchanged; messageListData is renewed when
    // getMessageList is answered.
    send("deleteEventMessage", messageId, nullptr);
}
