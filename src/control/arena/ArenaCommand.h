// ArenaCommand: the command of the arena requests: create, lobby poll, start, abandon, list, join,
// ready and kick. Each request is a game-server frame of its dataConfig entry (GameServerSender):
// the standard frame for all but the kick, which goes in the short frame without the player's
// identity on the abandon entry's path and command id. Every reply is cut with hexadecimal group
// counts and lands in its model-store property, whose setter raises the update event: the lobby and
// list records are refilled in place and assigned again ("L" and "H" in them force the logout),
// the other replies are stored as new plain field maps exactly as received (their codes force
// nothing); the kick reply is read and dropped. The command examines no reply code and keeps no
// state; a transport failure arrives as a reply whose fields are all empty. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "control/battle/GameServerSender.h"

class ArenaCommand {
  public:
    // Widths of the create body's wagers; a longer value goes whole.
    static constexpr int DRAGON_BALL_WIDTH = 4;
    static constexpr int CRYSTAL_WIDTH = 4;
    static constexpr int GOLD_WIDTH = 14;

    ArenaCommand();

    // Creates an arena with these stakes for the class letter ("A" all classes, or "W", "D", "R").
    // Payload: each wager as decimal digits, "0"-filled on the left to its width, then the letter.
    // A negative wager or another letter is refused: nothing is sent and the reply arrives failed.
    void createArena(int64_t dragonBalls, int64_t crystals, int64_t gold, const std::string& classLetter);
    // The lobby's state; payload the combatId of the store's createArenaData ("" before any).
    void getLobbyArenaInfo();
    // Starts the arena (leader only); payload the combat id.
    void startArena(const std::string& combatId);
    // Leaves the arena; payload as for getLobbyArenaInfo.
    void abadonArena();
    // The open arenas (no payload).
    void getArenaList();
    // Joins an arena; payload the leader's identity followed by the combat id.
    void joinArena(const std::string& leaderId, const std::string& combatId);
    // "Y" marks the player ready, "N" withdraws it.
    void readyUncheckArena(const std::string& flag);
    // Removes a member (leader only): the member's identity in the short frame.
    void kickFromArena(const std::string& realmPlayerId);

    // The create body for these values, or none when a value cannot be sent.
    static std::optional<std::string> createArenaBody(int64_t dragonBalls, int64_t crystals, int64_t gold,
                                                      const std::string& classLetter);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(GameServerSender::Post post);

  private:
    void createArenaRespond(const ReplyValue& reply);
    void getLobbyArenaInfoRespond(const ReplyValue& reply);
    void startArenaRespond(const ReplyValue& reply);
    void abadonArenaRespond(const ReplyValue& reply);
    void getArenaListRespond(const ReplyValue& reply);
    void joinArenaRespond(const ReplyValue& reply);
    void readyUncheckArenaRespond(const ReplyValue& reply);
    void kickFromArenaRespond(const ReplyValue& reply);

    // The standard frame of the entry.
    void sendToQORGameServer(const char* entryName, const std::string& payload,
                             void (ArenaCommand::*handler)(const ReplyValue&));
    // The short frame of the entry.
    void sendToQORGameServer2(const char* entryName, const std::string& payload,
                              void (ArenaCommand::*handler)(const ReplyValue&));
    GameServerSender::Handler bound(void (ArenaCommand::*handler)(const ReplyValue&));

    GameServerSender sender_;
};
