// CommandSender: what the command classes of the game and chat servers share, so that none carries
// a copy of it: the entries of the start-up document, the standard frame of the signed-in player
// (RequestFrame filled from the sign-in record), the post with one MainRequest, replies that reach
// their handler only while the sender lives, the kinds of request still unanswered (so that a poll
// is never stacked on one in flight), and a mark that changes at every logout (so that a handler can
// tell a reply of an earlier session). Each command owns one. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "logic/DataConfigEntry.h"
#include "platform/core/EventSource.h"
#include "request/ReplyValue.h"

class MainRequest;

class CommandSender {
public:
    using Handler = std::function<void(const ReplyValue&)>;
    // Posts a body to an address and hands the reply to the handler once; tests put a recording
    // transport in place of the default, which posts with a new MainRequest.
    using Post = std::function<void(const std::string& address, const std::string& body, Handler handler)>;
    // After this long a request still unanswered no longer holds back the next one of its kind
    // (the transport has no time-out of its own).
    static constexpr int64_t STALE_MS = 30000;

    // owner names the command in log lines.
    explicit CommandSender(std::string owner);
    ~CommandSender();
    CommandSender(const CommandSender&) = delete;
    CommandSender& operator=(const CommandSender&) = delete;

    // The dataConfig entry of the start-up document held by the model store.
    static DataConfigEntry entry(std::string_view name);
    // The sign-in record's addresses, without surrounding blanks.
    static std::string gameServerAddress();
    static std::string chatServerAddress();
    // The standard frame of the signed-in player, built now: command id, time stamp, hash of that
    // stamp and the key, length, realmId, pCharId, payload.
    static std::string playerFrame(const std::string& commandId, const std::string& payload = {});

    // Replaces how bodies are posted (tests); an empty function restores the default.
    void setPost(Post post) { post_ = std::move(post); }

    // Posts body to address; handler gets the reply (or the I/O-error record) while this sender lives.
    // what names the request in the log line of an empty address. Returns the request (none when a
    // test transport posts it).
    std::shared_ptr<MainRequest> post(const std::string& address, const std::string& body, Handler handler,
                                      const char* what);
    // The same for a request of a kind that must not be stacked: nothing is sent (false) while one
    // of that kind, sent less than STALE_MS ago, is unanswered. A kind may be refined by what it asks
    // for ("worldChatData|L"): then isPending of the plain kind covers every refinement.
    bool postOnce(const std::string& kind, const std::string& address, const std::string& body, Handler handler);
    bool isPending(const std::string& kind) const;
    static std::string refinedKind(const std::string& kind, const std::string& detail) { return kind + "|" + detail; }

    // Changes at every "onLogout" raised on the model store.
    uint64_t session() const { return session_; }

    // True when text is at least as long as the entry's fields before its first repeated group (or
    // all of them), i.e. every fixed field arrived.
    static bool coversFixedFields(const DataConfigEntry& entry, const std::string& text);

private:
    struct Pending {
        uint64_t number = 0;
        int64_t sentAtMs = 0;
    };

    std::string owner_;
    std::shared_ptr<CommandSender*> self_;
    std::map<std::string, Pending> pending_;
    uint64_t nextNumber_ = 1;
    uint64_t session_ = 0;
    Post post_;
    qor::Subscription logoutSub_;
};
