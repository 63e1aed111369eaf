// WallMessageControler: the wall store and the wall's six chat-server requests. It holds the wall
// being shown (its owner, the messages of the last wall reply sorted by id, the reply's root values
// and time stamp) and sends the wall read, blacklist read, post, delete, block and unblock requests
// through the game command's generic sender, handling their replies: the wall and blacklist replies
// fill this store and the model store's blacklist, the others raise their notifications on the
// model store (WallDataConsts); the block and unblock notifications carry the reply's code, and
// only an unblock the server took ("0") leaves the blacklist. The replies are held as plain field maps, so their codes never log
// the player out. The model store holds the one instance for the whole run. Replies reach it only
// while it lives. Main thread only.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/social/MessageData.h"
#include "request/ReplyValue.h"

class WallMessageControler {
  public:
    // Command ids of the wall requests, fixed in the client.
    static constexpr const char* WALL_READ_COMMAND_ID = "358";
    static constexpr const char* POST_COMMAND_ID = "360";
    static constexpr const char* DELETE_COMMAND_ID = "362";
    static constexpr const char* BLACKLIST_READ_COMMAND_ID = "366";
    static constexpr const char* BLOCK_COMMAND_ID = "368";
    static constexpr const char* UNBLOCK_COMMAND_ID = "370";
    // The wall read asks for the latest messages.
    static constexpr const char* LATEST = "L";
    // The reply code of a request the chat server took.
    static constexpr const char* ACCEPTED = "0";
    // The characters of a post reply's head; a refusal's document follows them.
    static constexpr size_t REPLY_HEAD_LENGTH = 16;

    WallMessageControler();
    ~WallMessageControler();
    WallMessageControler(const WallMessageControler&) = delete;
    WallMessageControler& operator=(const WallMessageControler&) = delete;

    // ---- the wall being shown ----
    std::string userIDWall;
    std::string userNameWall;
    // Null until the first wall reply.
    const std::vector<MessageData>* wallMessageArray() const { return messages_ ? &*messages_ : nullptr; }
    const std::string& balance() const { return balance_; }
    const std::string& firstID() const { return firstID_; }
    const std::string& lastID() const { return lastID_; }
    const std::string& type() const { return type_; }
    const std::string& currentTimeRecieved() const { return currentTimeRecieved_; }
    // The identity of the last unblock sent, until its reply.
    const std::string& userNameRemoveFromBlackList() const { return userNameRemoveFromBlackList_; }

    // Reads a wall document: root values, the messages sorted by id descending (compared as text),
    // the model store's table of messages by id rebuilt; then GET_ALL_MESSAGE_IN_WALL_RESPOND. A text
    // that is no readable document leaves an empty list.
    void setWallMessageXml(const std::string& xml, const std::string& timeStamp = "");

    // ---- requests (to the chat server's allMessageData link) ----
    // The wall of owner ("" the own); sets the owner (own name, or the store's wallSelectedName).
    void getAllMessageInWall(const std::string& ownerId = "");
    // The blacklist of identity ("" the own).
    void getListOfBlackList(const std::string& identity = "");
    // Posts text on owner's wall ("" the own). An empty text sends nothing.
    void postMessageOnWall(const std::string& text, const std::string& ownerId = "");
    // Deletes a message of the own wall, then reads the own wall again. "" sends nothing.
    void deleteMessageOnWall(const std::string& messageId);
    // Blocks / unblocks a player. "" sends nothing.
    void addAnUserToBlackList(const std::string& identity);
    void removeAnUserToBlackList(const std::string& identity);

    // ---- reply handlers ----
    void onGetAllMessageInWallRespond(const ReplyValue& reply);
    void onGetListOfBlackListResPond(const ReplyValue& reply);
    void onPostMessageOnWall(const ReplyValue& reply);
    void onDeleteMessageOnWall(const ReplyValue& reply);
    void onAddAnUserToBlackList(const ReplyValue& reply);
    void onRemoveAnUserToBlackList(const ReplyValue& reply);

    // The reason of a refused post reply: the value of the msg element of the document after the
    // reply head ("" when there is none).
    static std::string refusalReason(const std::string& reply);

  private:
    using Handler = void (WallMessageControler::*)(const ReplyValue&);
    void send(const char* commandId, const std::string& targetId, const std::string& field, Handler handler,
              const std::string& flag = "");
    static std::string ownIdentity();
    // Removes identity from the blacklist when the reply took the unblock, and raises
    // REMOVE_AN_USER_TO_BLACK_LIST with the reply's code.
    void unblockAnswered(const std::string& identity, const ReplyValue& reply);
    // The trimmed code of a block or unblock reply ("" when the chat server did not answer).
    static std::string replyCode(const ReplyValue& reply);

    std::optional<std::vector<MessageData>> messages_;
    std::string balance_;
    std::string firstID_;
    std::string lastID_;
    std::string type_;
    std::string currentTimeRecieved_;
    std::string userNameRemoveFromBlackList_;
    // Handlers of replies in flight check it, so a reply never reaches a released store.
    std::shared_ptr<WallMessageControler*> self_;
};
