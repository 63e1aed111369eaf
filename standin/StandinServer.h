// StandinServer: one HTTP server on 127.0.0.1 that accepts the client's POSTed request frames on
// the request links of the start-up document's dataConfig entries, checks each frame's hash and
// length, hands the cut request to the handler registered for its entry, and writes the handler's
// reply fields in the entry's fixed-width layout, logging one line per request (role, entry, player,
// code). Per-entry overrides force a reply code, make an entry "dead" (the connection closes without
// a reply) or delay its replies, for tests. GET handlers serve files (pictures) under path prefixes.
// Owns the listening thread.
// Handlers run one at a time on the server's threads; registration and overrides may be changed from
// any thread.
#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "standin/IncomingFrame.h"
#include "standin/WireLayout.h"

namespace httplib {
class Server;
}

namespace standin {

struct StandinRequest {
    std::string entry;
    std::string path;
    IncomingFrame frame;
};

class StandinServer {
public:
    using Handler = std::function<ReplyFields(const StandinRequest&)>;
    using LogSink = std::function<void(const std::string&)>;
    // Told when a request of an entry has been read (answered false) and again once its reply is
    // ready to go out, after any delay (answered true).
    using Watcher = std::function<void(const StandinRequest&, bool answered)>;
    // A file served on a GET: its bytes and content type; none answers 404.
    struct File {
        std::string bytes;
        std::string contentType;
    };
    using GetHandler = std::function<std::optional<File>(const std::string& path)>;

    StandinServer();
    ~StandinServer();
    StandinServer(const StandinServer&) = delete;
    StandinServer& operator=(const StandinServer&) = delete;

    // Reads the dataConfig entries of a start-up document (file or text). False when it cannot be read.
    bool loadInit(const std::string& path);
    bool loadInitText(const std::string& xml);
    std::vector<std::string> entryNames() const;
    bool hasEntry(const std::string& entry) const;

    // role names the handler's role in the request log ("" logs no line).
    void handle(const std::string& entry, Handler handler, const std::string& role = {});
    // Watches the requests of the entry (one watcher per entry).
    void watch(const std::string& entry, Watcher watcher);
    // A POST on path whose body is not a request frame (form fields): the handler gets the body and
    // the code forced on the route, if any, and returns the reply text. The route is an entry named
    // name for --force, --dead and --delay.
    using FormHandler = std::function<std::string(const std::string& body, const std::optional<std::string>& forced)>;
    void handleForm(const std::string& name, const std::string& path, FormHandler handler, const std::string& role = {});
    // Serves GET requests whose path starts with prefix (registered before start()).
    void handleGet(const std::string& prefix, GetHandler handler);
    // A GET page whose query is its request (the forum's pages): the decoded query parameters, the
    // Host the client asked for and the code forced on the route, if any. The reply is the page's
    // text, and the player and code its log line names.
    struct PageRequest {
        std::multimap<std::string, std::string> params;
        std::string host;
        std::optional<std::string> forced;
        std::string param(const std::string& key) const {
            auto it = params.find(key);
            return it == params.end() ? std::string() : it->second;
        }
    };
    struct PageReply {
        std::string body;
        std::string contentType = "text/xml; charset=utf-8";
        std::string player = "-";
        std::string code = "0";
    };
    using PageHandler = std::function<PageReply(const PageRequest&)>;
    // Serves GET requests on path whose "mode" parameter is mode; the route is an entry named name
    // for --force, --dead and --delay. Checked before the handleGet prefixes.
    void handlePage(const std::string& name, const std::string& path, const std::string& mode, PageHandler handler,
                    const std::string& role = {});
    void setRules(const std::string& entry, const FrameRules& rules);
    // Whether the entry's group counts are written in hex (the default) or decimal.
    void setHexCounts(const std::string& entry, bool hex);
    // The hash key of a player; by default the one key set with setHashKey (empty until set).
    void setKeyLookup(IncomingFrame::KeyLookup lookup);
    void setHashKey(const std::string& key);

    // Overrides for tests: answer every request of the entry with the reply code, or not at all.
    void forceReply(const std::string& entry, const std::string& code);
    void makeDead(const std::string& entry);
    // Answers every request of the entry only after ms milliseconds.
    void delayReply(const std::string& entry, int ms);
    void clearOverride(const std::string& entry);
    // "ENTRY=CODE" as given to --force; false when malformed or the entry is unknown.
    bool forceFromOption(const std::string& option);
    // "ENTRY=MS" as given to --delay; false when malformed or the entry is unknown.
    bool delayFromOption(const std::string& option);

    // Binds 127.0.0.1:port (0 picks a free port) and serves on a thread of its own. Returns the bound
    // port, or -1 when the port cannot be bound or the server runs already.
    int start(int port);
    void stop();
    int port() const { return port_; }

    // The reply text for fields in the entry's layout (empty for an unknown entry).
    std::string buildReply(const std::string& entry, const ReplyFields& fields,
                           const std::string& requestCommandId) const;
    // The frames refused since the start (bad hash, bad length, unknown command).
    int rejectedCount() const { return rejected_.load(); }
    // Where log lines go (stderr by default).
    void setLogSink(LogSink sink);
    void log(const std::string& line) const;

private:
    struct Entry {
        std::string name;
        std::string commandId;
        std::vector<std::string> paths;
        WireLayout layout;
        FrameRules rules;
        bool hexCounts = true;
        Handler handler;
        Watcher watcher;
        FormHandler formHandler;
        PageHandler pageHandler;
        std::string pageMode;
        std::string role;
        std::optional<std::string> forcedCode;
        bool dead = false;
        int delayMs = 0;
    };
    enum class Outcome { Reply, Empty, Dead };

    bool loadDocument(const void* doc);
    Outcome serve(const std::string& path, const std::string& body, std::string& reply);
    // A GET on a page route: false when no page route takes the path and mode.
    bool servePage(const std::string& path, const PageRequest& request, Outcome& outcome, PageReply& reply);
    const Entry* pickEntry(const std::string& path, const std::string& body) const;

    mutable std::mutex mutex_;     // guards entries_ and keyLookup_
    mutable std::mutex logMutex_;  // guards logSink_
    std::mutex handlerMutex_;   // one handler at a time
    std::map<std::string, Entry> entries_;
    std::vector<std::pair<std::string, GetHandler>> getHandlers_;
    IncomingFrame::KeyLookup keyLookup_;
    LogSink logSink_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<int> rejected_{0};
};

}  // namespace standin
