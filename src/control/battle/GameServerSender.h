// GameServerSender: the game-server request road of the battle, arena and player-search requests.
// It stands on the shared CommandSender (the dataConfig entries, the standard frame built by
// RequestFrame from the sign-in record, the post with one new MainRequest whose reply is dropped once
// the command is gone) and adds what these requests need: the short frame without the player's
// identity, the post to the game server address followed by the entry's request link, the reply cut
// by the entry's layout, and a test seam for the transport. A request that cannot leave (no entry,
// no game server address) is logged and its handler gets the transport's failure on a later turn,
// never inside the call. Each command owns one. Main thread only.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "control/game/CommandSender.h"
#include "logic/DataConfigEntry.h"
#include "logic/FieldMap.h"
#include "request/HTTPRequest.h"
#include "request/ReplyValue.h"

class GameServerSender {
  public:
    using Handler = std::function<void(const ReplyValue&)>;
    // Posts a frame to an address and hands the reply to the callback once. The default posts with
    // a new MainRequest; tests put a recorder in its place.
    using Post = CommandSender::Post;

    enum class Frame {
        // Command id, time stamp, hash, length, realmId, pCharId, payload.
        Standard,
        // The same without realmId and pCharId; the length counts the payload alone.
        WithoutIdentity,
    };

    // owner names the command in log lines.
    explicit GameServerSender(std::string owner);
    ~GameServerSender();
    GameServerSender(const GameServerSender&) = delete;
    GameServerSender& operator=(const GameServerSender&) = delete;

    // The entry of the start-up document held by the model store (found() false when absent).
    static DataConfigEntry entry(std::string_view name);
    // The reply cut by the entry's layout; the transport's failure is cut as an empty reply, so every
    // field comes out empty (respond included) and every group as an empty list.
    static FieldMap parse(std::string_view entryName, const ReplyValue& reply, bool hexCounts);

    // The frame of the signed-in player (the sign-in record's identity and key), built now.
    static std::string playerFrame(const std::string& commandId, const std::string& payload,
                                   Frame frame = Frame::Standard);

    // Builds the entry's frame with this payload and posts it to the game server.
    void send(const std::string& entryName, const std::string& payload, Handler handler,
              Frame frame = Frame::Standard);
    // Posts a frame built elsewhere to an address; what names the request in log lines.
    void post(const std::string& address, const std::string& frame, Handler handler, const std::string& what);

    // For a request refused before it was sent: logs what and why, and hands the handler the
    // transport's failure on a later turn.
    void failLater(Handler handler, const std::string& what, const std::string& reason);

    // Replaces how frames are posted (tests); an empty function restores the default.
    void setPost(Post post);

  private:
    // The handler, called only while this sender lives.
    HTTPRequest::Callback guarded(Handler handler) const;

    std::string owner_;
    CommandSender sender_;  // the shared post road, entries and standard frame
    std::shared_ptr<GameServerSender*> self_;
};
