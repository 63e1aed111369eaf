// The wall's six requests and their reply handlers (the store half is WallMessageControler.cpp).
#include "control/MainCommand.h"
#include "control/game/CommandSender.h"
#include "event/WallMessageEvent.h"
#include "logic/QORLogic.h"
#include "model/MainData.h"
#include "model/login/LoginData.h"
#include "model/social/ListOfBlacklistData.h"
#include "model/social/WallDataConsts.h"
#include "model/social/WallMessageControler.h"
#include "platform/core/Log.h"

namespace {
// The wall replies stay plain field maps: nothing in them is checked for a forced logout.
FieldMap cut(const char* entryName, const ReplyValue& reply) {
    // An unanswered request is parsed as an empty text, so whatever the failed reply holds is
    // never taken for fields.
    return CommandSender::entry(entryName).parse(reply.isIOError() ? std::string() : reply.text);
}
}  // namespace

// Joins the realm id and the character id with nothing between them: "3" and "1024" give "31024".
// An absent part counts as "".
std::string WallMessageControler::ownIdentity() {
    const auto login = MainData::getInstance().loginData();
    return login->realmId.value_or("") + login->pCharId.value_or("");
}

// The common path of the requests whose handler needs nothing but the reply. The field argument
// carries the request's own content: LATEST for the wall read, the text of a post, the message id
// of a delete.
void WallMessageControler::send(const char* commandId, const std::string& targetId, const std::string& field,
                                Handler handler, const std::string& flag) {
    const std::string address =
        CommandSender::chatServerAddress() + CommandSender::entry("allMessageData").requestLink();
    // The callback holds only a weak pointer, so a pending request does not keep self_ alive; it
    // must not capture this, which could be gone when the reply comes.
    std::weak_ptr<WallMessageControler*> weak = self_;
    MainCommand::getInstance().gameCommand->sendDataToServer(
        address, commandId, GameCommand::NO_HASH, targetId, field, "",
        [weak, handler](const ReplyValue& reply) {
            if (auto self = weak.lock(); self && *self) ((*self)->*handler)(reply);
        },
        "", flag);
}

// The owner is set when the request goes out, not when it is answered. Until the reply arrives,
// userIDWall and userNameWall already name the new wall while wallMessageArray still holds the
// messages of the former one.
void WallMessageControler::getAllMessageInWall(const std::string& ownerId) {
    MainData& store = MainData::getInstance();
    if (ownerId.empty()) {
        userIDWall = ownIdentity();
        userNameWall = store.loginData()->pCharName.value_or("");
    } else {
        userIDWall = ownerId;
        // The name is taken from the store, so wallSelectedName has to be set for this owner
        // before the call.
        userNameWall = store.wallSelectedName;
    }
    // The own wall is asked for with the empty ownerId as given, not with the identity put into
    // userIDWall.
    send(WALL_READ_COMMAND_ID, ownerId, LATEST, &WallMessageControler::onGetAllMessageInWallRespond);
}

void WallMessageControler::getListOfBlackList(const std::string& identity) {
    send(BLACKLIST_READ_COMMAND_ID, identity, "", &WallMessageControler::onGetListOfBlackListResPond);
}

void WallMessageControler::postMessageOnWall(const std::string& text, const std::string& ownerId) {
    if (text.empty()) return;
    send(POST_COMMAND_ID, ownerId, text, &WallMessageControler::onPostMessageOnWall);
}

void WallMessageControler::deleteMessageOnWall(const std::string& messageId) {
    if (messageId.empty()) return;
    // The message id travels as the field, and the target id stays empty because a delete concerns
    // the own wall only.
    send(DELETE_COMMAND_ID, "", messageId, &WallMessageControler::onDeleteMessageOnWall,
         WallDataConsts::DELETE);
}

void WallMessageControler::addAnUserToBlackList(const std::string& identity) {
    if (identity.empty()) return;
    send(BLOCK_COMMAND_ID, identity, "", &WallMessageControler::onAddAnUserToBlackList);
}

// Does not go through send, because a Handler takes only the reply and this callback must also
// carry the identity.
void WallMessageControler::removeAnUserToBlackList(const std::string& identity) {
    if (identity.empty()) return;
    userNameRemoveFromBlackList_ = identity;
    // Each reply removes the identity its own request sent, even when a later unblock went out
    // before it arrived.
    const std::string address =
        CommandSender::chatServerAddress() + CommandSender::entry("allMessageData").requestLink();
    std::weak_ptr<WallMessageControler*> weak = self_;
    MainCommand::getInstance().gameCommand->sendDataToServer(address, UNBLOCK_COMMAND_ID,
                                                             GameCommand::NO_HASH, identity, "", "",
                                                             [weak, identity](const ReplyValue& reply) {
                                                                 // Both tests are needed: lock fails once self_ is
                                                                 // released, and the pointer inside is null once the
                                                                 // destructor has run.
                                                                 if (auto self = weak.lock(); self && *self)
                                                                     (*self)->unblockAnswered(identity, reply);
                                                             });
}

// ---- replies ----

void WallMessageControler::onGetAllMessageInWallRespond(const ReplyValue& reply) {
    if (reply.isIOError()) qor::logWarn("WallMessageControler: the chat server did not answer the wall read");
    const FieldMap fields = cut("allMessageData", reply);
    // The list is replaced and the notification raised even when the server did not answer, so a
    // waiting screen still hears of the end of the read.
    setWallMessageXml(fields.textOr("data"), fields.textOr("timeStamp"));
}

void WallMessageControler::onGetListOfBlackListResPond(const ReplyValue& reply) {
    if (reply.isIOError())
        qor::logWarn("WallMessageControler: the chat server did not answer the blacklist read");
    MainData& store = MainData::getInstance();
    // A reply with count "0" returns false, so no completion is raised for it; an unreadable one
    // returns true and is announced with an emptied table.
    if (store.listOfBlacklistData()->setListOfBlackListData(
            cut("listOfBlackListData", reply).textOr("data"))) {
        store.raise(WallDataConsts::GET_LIST_OF_BLACK_LIST_COMPLETE);
    }
}

// Ends in exactly one notification, complete or fail, whichever way the request went.
void WallMessageControler::onPostMessageOnWall(const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    if (!reply.isIOError() && cut("listOfBlackListData", reply).textOr("respond") == "0") {
        store.raise(WallDataConsts::POST_MESSAGE_COMPLETE);
        return;
    }
    if (reply.isIOError())
        qor::logWarn("WallMessageControler: the chat server did not answer a post; it counts as refused");
    // The reason is cut from the raw text after the reply head, not from the parsed fields. It is
    // empty when the server did not answer.
    WallMessageEvent refused(WallDataConsts::POST_MESSAGE_FAIL,
                             reply.isIOError() ? std::string() : refusalReason(reply.text));
    store.raise(refused);
}

// The reply's code is not looked at: reading the wall again shows whether the message is gone. The
// read also sets the shown owner back to the player himself.
void WallMessageControler::onDeleteMessageOnWall(const ReplyValue&) { getAllMessageInWall(""); }

// The "" of an unanswered request never equals ACCEPTED, so callers handle it like a refusal.
std::string WallMessageControler::replyCode(const ReplyValue& reply) {
    if (reply.isIOError()) return {};
    return QORLogic::removeWhiteSpace(cut("listOfBlackListData", reply).textOr("respond"));
}

// An accepted block does not add the player to the stored blacklist; his entry comes with the next
// blacklist read. The notification goes out for a refusal too, so listeners have to check the code
// it carries.
void WallMessageControler::onAddAnUserToBlackList(const ReplyValue& reply) {
    const std::string code = replyCode(reply);
    if (code != ACCEPTED)
        qor::logWarn("WallMessageControler: the chat server did not take a block (code \"", code,
                     "\"); the player stays unblocked");
    WallMessageEvent answered(WallDataConsts::ADD_AN_USER_TO_BLACK_LIST, code);
    MainData::getInstance().raise(answered);
}

void WallMessageControler::onRemoveAnUserToBlackList(const ReplyValue& reply) {
    unblockAnswered(userNameRemoveFromBlackList_, reply);
}

// The entry is removed before the notification is raised, so a listener that looks at the
// blacklist finds it already up to date.
void WallMessageControler::unblockAnswered(const std::string& identity, const ReplyValue& reply) {
    MainData& store = MainData::getInstance();
    const std::string code = replyCode(reply);
    // A refused unblock leaves the player in the blacklist.
    if (code == ACCEPTED) {
        store.listOfBlacklistData()->removeUserBlockInList(identity);
    } else {
        qor::logWarn("WallMessageControler: the chat server did not take an unblock (code \"", code,
                     "\"); the player stays blocked");
    }
    // Only the latest unblock clears the field: with "A" and then "B" sent, the reply to "A"
    // leaves "B" in place. identity can be a reference to this very field
    // (onRemoveAnUserToBlackList passes it), so it must not be read after the clear.
    if (userNameRemoveFromBlackList_ == identity) userNameRemoveFromBlackList_.clear();
    WallMessageEvent answered(WallDataConsts::REMOVE_AN_USER_TO_BLACK_LIST, code);
    store.raise(answered);
}
