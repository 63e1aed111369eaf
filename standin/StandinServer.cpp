/*
 * Runs a local HTTP server whose named entries, loaded from an XML document or registered in code,
 * decide how requests are answered. A POST goes through serve, which picks the entry by path and
 * command id, parses the frame, runs the handler and builds the reply from the entry's layout; a
 * GET goes through servePage, then the file handlers. mutex_ guards the entries and is released
 * before handlers run, handlerMutex_ lets one form, frame or page handler run at a time, and
 * logMutex_ guards the log sink. Load the document before calling handle or watch, which only find
 * existing entries.
 */
#include "standin/StandinServer.h"
#include "standin/WireText.h"

#include <httplib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdio>

namespace standin {

namespace {
// The path part of a request link: a path as it is, or the path of a whole address.
std::string pathOf(std::string link) {
    const size_t scheme = link.find("://");
    if (scheme != std::string::npos) {
        const size_t slash = link.find('/', scheme + 3);
        link = slash == std::string::npos ? "/" : link.substr(slash);
    }
    // A bare "a" becomes "/a", since request paths begin with a slash and pickEntry compares them
    // exactly.
    if (link.empty() || link[0] != '/') link.insert(0, "/");
    return link;
}

}  // namespace

StandinServer::StandinServer() {
    // Gives serve a callable lookup from the start, as calling an empty std::function throws.
    // setKeyLookup or setHashKey replaces it.
    keyLookup_ = [](const std::string&, const std::string&) { return std::string(); };
}

// Destroying a thread that is still joinable ends the program, so the listener is joined first.
StandinServer::~StandinServer() { stop(); }

bool StandinServer::loadInit(const std::string& path) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        log("StandinServer: cannot read the start-up document '" + path + "' (" + result.description() +
            "); pass a readable file with --init");
        return false;
    }
    return loadDocument(&doc);
}

bool StandinServer::loadInitText(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) {
        log("StandinServer: the start-up document text is not well-formed XML");
        return false;
    }
    return loadDocument(&doc);
}

// docPtr must point to a pugi::xml_document; the cast cannot check it. False means that no entry
// was touched.
bool StandinServer::loadDocument(const void* docPtr) {
    const auto& doc = *static_cast<const pugi::xml_document*>(docPtr);
    const pugi::xml_node config = doc.child("data").child("dataConfig");
    if (!config) {
        log("StandinServer: the start-up document has no data/dataConfig section; no entry is served");
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (const pugi::xml_node& node : config.children()) {
        // Skips comments and text between the entries.
        if (node.type() != pugi::node_element) continue;
        // Creates the entry or reuses the one of that name, so a second load replaces layout,
        // paths and command id but keeps handlers, role and overrides. Entries that the new
        // document lacks stay.
        Entry& e = entries_[node.name()];
        e.name = node.name();
        e.commandId = WireText::trimmed(node.child_value("commandId"));
        // The width follows the entry's own id: "1234" gives 4. Without an id it is 3.
        e.rules.commandIdWidth = e.commandId.empty() ? 3 : static_cast<int>(e.commandId.size());
        e.layout = WireLayout::fromEntry(node);
        if (!e.layout.valid()) {
            // Only a warning: the entry is still kept and served.
            log("StandinServer: the layout of '" + e.name + "' has unequal widths and names; its replies may be "
                "misaligned (fix lengthArray/varNameArray in the start-up document)");
        }
        e.paths.clear();
        std::string links = WireText::trimmed(node.child_value("requestLink"));
        size_t start = 0;
        // Splits the links at commas: "a, b" gives "/a" and "/b". The <= lets a trailing comma
        // lead to one last empty piece, which is skipped, and the loop ends when no comma is left.
        while (start <= links.size()) {
            const size_t comma = links.find(',', start);
            const std::string link = WireText::trimmed(links.substr(start, comma == std::string::npos ? std::string::npos
                                                                                             : comma - start));
            if (!link.empty()) e.paths.push_back(pathOf(link));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    return true;
}

std::vector<std::string> StandinServer::entryNames() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, e] : entries_) names.push_back(name);
    return names;
}

bool StandinServer::hasEntry(const std::string& entry) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(entry) != 0;
}

// The entry must already exist; an unknown name is logged and the handler dropped.
void StandinServer::handle(const std::string& entry, Handler handler, const std::string& role) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(entry);
    if (it == entries_.end()) {
        log("StandinServer: no dataConfig entry '" + entry + "' to handle; add it to the start-up document");
        return;
    }
    it->second.handler = std::move(handler);
    it->second.role = role;
}

void StandinServer::watch(const std::string& entry, Watcher watcher) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Unlike handle, ignores an unknown entry without a log line.
    if (auto it = entries_.find(entry); it != entries_.end()) it->second.watcher = std::move(watcher);
}

// Creates the entry when the document has none. For an existing one the path replaces all its
// links, and serve prefers the form handler to a frame handler.
void StandinServer::handleForm(const std::string& name, const std::string& path, FormHandler handler,
                               const std::string& role) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& e = entries_[name];
    e.name = name;
    e.paths = {path};
    e.formHandler = std::move(handler);
    e.role = role;
}

void StandinServer::handleGet(const std::string& prefix, GetHandler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Order matters: the first registered prefix that fits a path decides, so a longer prefix must
    // be added before a shorter one that covers it.
    getHandlers_.emplace_back(prefix, std::move(handler));
}

// An entry holds one mode, so two pages on the same path need different names as well as different
// modes.
void StandinServer::handlePage(const std::string& name, const std::string& path, const std::string& mode,
                               PageHandler handler, const std::string& role) {
    std::lock_guard<std::mutex> lock(mutex_);
    Entry& e = entries_[name];
    e.name = name;
    e.paths = {path};
    e.pageMode = mode;
    e.pageHandler = std::move(handler);
    e.role = role;
}

// False means that no page has this path and mode; outcome and reply are then untouched and the
// caller goes on to the file handlers.
bool StandinServer::servePage(const std::string& path, const PageRequest& request, Outcome& outcome,
                              PageReply& reply) {
    PageHandler handler;
    PageRequest asked = request;
    std::string name, role;
    bool dead = false;
    int delayMs = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const std::string mode = request.param("mode");
        for (const auto& [entryName, e] : entries_) {
            if (!e.pageHandler || e.pageMode != mode) continue;
            if (std::find(e.paths.begin(), e.paths.end(), path) == e.paths.end()) continue;
            // Copied out so that the handler runs without mutex_ and may itself call methods that
            // take it.
            handler = e.pageHandler;
            // The page handler receives the forced code and decides what to do with it; it is
            // called either way.
            asked.forced = e.forcedCode;
            dead = e.dead;
            delayMs = e.delayMs;
            name = e.name;
            role = e.role;
            break;
        }
    }
    if (!handler) return false;
    if (dead) {
        log("StandinServer: '" + name + "' is dead; closing without a reply");
        outcome = Outcome::Dead;
        return true;
    }
    {
        std::lock_guard<std::mutex> one(handlerMutex_);
        reply = handler(asked);
    }
    if (!role.empty()) log(role + " " + name + " " + reply.player + " " + reply.code + (asked.forced ? " (forced)" : ""));
    // Slept after handlerMutex_ is released, so a delayed page does not hold up other handlers.
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    outcome = Outcome::Reply;
    return true;
}

void StandinServer::delayReply(const std::string& entry, int ms) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) it->second.delayMs = ms < 0 ? 0 : ms;
}

// "X=250" delays the replies of entry X by 250 ms. An empty name or value, an unknown entry,
// trailing text as in "250ms", or a number outside 0 to 600000 gives false and sets nothing.
bool StandinServer::delayFromOption(const std::string& option) {
    const size_t eq = option.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 >= option.size()) return false;
    const std::string entry = option.substr(0, eq);
    // hasEntry releases mutex_ before delayReply takes it again; holding it across both calls
    // would deadlock.
    if (!hasEntry(entry)) return false;
    char* end = nullptr;
    const std::string value = option.substr(eq + 1);
    const long ms = std::strtol(value.c_str(), &end, 10);
    if (!end || *end != '\0' || ms < 0 || ms > 600000) return false;
    delayReply(entry, static_cast<int>(ms));
    return true;
}

void StandinServer::setRules(const std::string& entry, const FrameRules& rules) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces the rules whole, including the command id width set by loadDocument, so the
    // caller's rules must carry the right width. A later load sets the width again.
    if (auto it = entries_.find(entry); it != entries_.end()) it->second.rules = rules;
}

void StandinServer::setHexCounts(const std::string& entry, bool hex) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) it->second.hexCounts = hex;
}

void StandinServer::setKeyLookup(IncomingFrame::KeyLookup lookup) {
    std::lock_guard<std::mutex> lock(mutex_);
    keyLookup_ = std::move(lookup);
}

void StandinServer::setHashKey(const std::string& key) {
    // The same key for every lookup, whatever its arguments; the lambda owns a copy.
    setKeyLookup([key](const std::string&, const std::string&) { return key; });
}

// A forced code and a dead entry exclude each other: the later call of forceReply and makeDead
// wins. A delay stays in force beside either.
void StandinServer::forceReply(const std::string& entry, const std::string& code) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) {
        it->second.forcedCode = code;
        it->second.dead = false;
    }
}

void StandinServer::makeDead(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) {
        it->second.dead = true;
        it->second.forcedCode.reset();
    }
}

// Also removes the delay, which forceReply and makeDead leave alone.
void StandinServer::clearOverride(const std::string& entry) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = entries_.find(entry); it != entries_.end()) {
        it->second.dead = false;
        it->second.forcedCode.reset();
        it->second.delayMs = 0;
    }
}

// Splits at the first '=', so the code may contain one: "X=a=b" forces "a=b" on entry X.
bool StandinServer::forceFromOption(const std::string& option) {
    const size_t eq = option.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 >= option.size()) return false;
    const std::string entry = option.substr(0, eq);
    if (!hasEntry(entry)) return false;
    forceReply(entry, option.substr(eq + 1));
    return true;
}

// Takes mutex_ itself, so it must be called without it, as serve does. An unknown entry gives an
// empty string.
std::string StandinServer::buildReply(const std::string& entry, const ReplyFields& fields,
                                      const std::string& requestCommandId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = entries_.find(entry);
    if (it == entries_.end()) return {};
    return it->second.layout.build(fields, requestCommandId, it->second.hexCounts);
}

void StandinServer::setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex_);
    logSink_ = std::move(sink);
}

// Uses a mutex of its own because some callers log while holding mutex_. For the same reason a
// sink must not call methods that take mutex_.
void StandinServer::log(const std::string& line) const {
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex_);
        // Copied so that the sink runs outside logMutex_ and may replace itself or log again.
        sink = logSink_;
    }
    if (sink) sink(line);
    else std::fprintf(stderr, "%s\n", line.c_str());
}

// The caller must hold mutex_, as the result points into entries_. An entry whose command id
// begins the body wins at once; otherwise the first entry found with the path is returned, even if
// its id differs. Null means that no entry has the path.
const StandinServer::Entry* StandinServer::pickEntry(const std::string& path, const std::string& body) const {
    const Entry* only = nullptr;
    int matches = 0;
    for (const auto& [name, e] : entries_) {
        for (const std::string& p : e.paths) {
            if (p != path) continue;
            ++matches;
            if (!only) only = &e;
            // Entries sharing a link are told apart by the command id at the front of the frame.
            if (!e.commandId.empty() && body.compare(0, e.commandId.size(), e.commandId) == 0) return &e;
        }
    }
    return matches >= 1 ? only : nullptr;
}

// Dead closes the connection without a body, Empty sends an empty reply and Reply sends the text
// in reply. Exceptions from handlers pass through to the POST callback in start.
StandinServer::Outcome StandinServer::serve(const std::string& path, const std::string& body, std::string& reply) {
    StandinRequest request;
    Handler handler;
    Watcher watcher;
    FormHandler formHandler;
    FrameRules rules;
    IncomingFrame::KeyLookup keyLookup;
    std::optional<std::string> forced;
    bool dead = false;
    int delayMs = 0;
    std::string role;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The pointer is good only under the lock, so everything needed later is copied out here.
        // Handlers then run without mutex_ and may call buildReply or change overrides; such
        // changes apply from the next request.
        const Entry* e = pickEntry(path, body);
        if (!e) {
            rejected_++;
            log("StandinServer: no dataConfig entry has the request link '" + path + "'; empty reply");
            return Outcome::Empty;
        }
        request.entry = e->name;
        request.path = path;
        handler = e->handler;
        watcher = e->watcher;
        formHandler = e->formHandler;
        rules = e->rules;
        keyLookup = keyLookup_;
        forced = e->forcedCode;
        dead = e->dead;
        delayMs = e->delayMs;
        role = e->role;
    }
    // Tested before the frame is parsed, so even a malformed frame meets a dead entry.
    if (dead) {
        log("StandinServer: '" + request.entry + "' is dead; closing without a reply");
        return Outcome::Dead;
    }
    // Form bodies are not frames: they skip parsing, the watcher and the layout, and the handler
    // deals with the forced code itself.
    if (formHandler) {
        std::lock_guard<std::mutex> one(handlerMutex_);
        reply = formHandler(body, forced);
        if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        return Outcome::Reply;
    }
    std::string reason;
    // Comes before the forced code is applied, so a bad frame is refused even on a forced entry.
    if (!IncomingFrame::parse(body, rules, keyLookup, request.frame, reason)) {
        rejected_++;
        log("StandinServer: refused a frame for '" + request.entry + "': " + reason + "; empty reply");
        return Outcome::Empty;
    }
    // The watcher hears of the request now and of its answer when this function returns.
    struct Answered {
        const Watcher& watcher;
        const StandinRequest& request;
        // A destructor covers every way out, including a handler that throws and an entry with no
        // handler. The object is declared after watcher and request, so both still exist when it
        // runs.
        ~Answered() {
            if (watcher) watcher(request, true);
        }
    };
    if (watcher) watcher(request, false);
    const Answered answered{watcher, request};
    ReplyFields fields;
    // The handler is not called, so a forced reply has no effect on its role; the layout receives
    // only the respond field.
    if (forced) {
        fields.set("respond", *forced);
    } else if (handler) {
        std::lock_guard<std::mutex> one(handlerMutex_);
        fields = handler(request);
    } else {
        log("StandinServer: no role answers '" + request.entry + "' yet; empty reply");
        return Outcome::Empty;
    }
    reply = buildReply(request.entry, fields, request.frame.commandId);
    if (!role.empty()) {
        // A reply without a respond field is logged with the code 0.
        auto code = fields.text.find("respond");
        const std::string player = request.frame.realmId + request.frame.pCharId;
        log(role + " " + request.entry + " " + (player.empty() ? std::string("-") : player) + " " +
            (code == fields.text.end() ? std::string("0") : code->second) + (forced ? " (forced)" : ""));
    }
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    return Outcome::Reply;
}

// Returns the bound port, or -1 when the server already runs or cannot bind. Port 0 lets the
// system choose a free one.
int StandinServer::start(int port) {
    if (server_) return -1;
    auto server = std::make_unique<httplib::Server>();
    // An idle connection occupies a worker thread, so it is dropped after one second.
    server->set_keep_alive_timeout(1);
    // Replies go out at once: without this a reply's second write waits for the client's delayed ack.
    server->set_tcp_nodelay(true);
    // Address reuse only: a second server must not share a port that one already listens on.
    server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes), sizeof(yes));
    });
    server->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::string reply;
        Outcome outcome;
        try {
            outcome = serve(req.path, req.body, reply);
        } catch (const std::exception& ex) {
            log(std::string("StandinServer: a role failed on '") + req.path + "': " + ex.what() + "; empty reply");
            outcome = Outcome::Empty;
        }
        if (outcome == Outcome::Dead) {
            // Headers go out, then the connection closes before the announced body.
            res.set_content_provider(
                1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.set_content(reply, "text/plain; charset=utf-8");
    });
    server->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        PageRequest page;
        page.params.insert(req.params.begin(), req.params.end());
        page.host = req.get_header_value("Host");
        Outcome outcome = Outcome::Empty;
        PageReply pageReply;
        bool served = false;
        try {
            served = servePage(req.path, page, outcome, pageReply);
        } catch (const std::exception& ex) {
            log(std::string("StandinServer: a page handler failed on '") + req.path + "': " + ex.what());
            // Counts as served, so the client gets the page reply as it stands and the file
            // handlers are not tried.
            served = true;
        }
        if (served) {
            if (outcome == Outcome::Dead) {
                res.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
            } else {
                res.set_content(pageReply.body, pageReply.contentType.c_str());
            }
            return;
        }
        // Copied so that file handlers run without mutex_. They do not take handlerMutex_ either,
        // so several may run at once and must guard their own state.
        std::vector<std::pair<std::string, GetHandler>> handlers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handlers = getHandlers_;
        }
        for (const auto& [prefix, handler] : handlers) {
            if (req.path.compare(0, prefix.size(), prefix) != 0) continue;
            std::optional<File> file;
            try {
                file = handler(req.path);
            } catch (const std::exception& ex) {
                log(std::string("StandinServer: a file handler failed on '") + req.path + "': " + ex.what());
            }
            if (file) {
                res.set_content(file->bytes, file->contentType.c_str());
                return;
            }
            // The first fitting prefix is final: if its handler has no file or throws, the answer
            // is 404 and later prefixes are not asked.
            break;
        }
        res.status = 404;
        res.set_content("not found", "text/plain");
    });
    int bound = -1;
    if (port == 0) {
        bound = server->bind_to_any_port("127.0.0.1");
    } else if (server->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0) {
        log("StandinServer: cannot bind 127.0.0.1:" + std::to_string(port) + "; choose another --port or 0");
        return -1;
    }
    server_ = std::move(server);
    port_ = bound;
    // The thread holds a plain pointer, so server_ must not be reset before the thread is joined;
    // stop keeps that order.
    thread_ = std::thread([s = server_.get()] { s->listen_after_bind(); });
    // stop() is a no-op until the loop runs: wait for it so that a quick stop cannot be lost.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

// Does nothing when not running, so the destructor may follow an explicit stop. Afterwards start
// can be called again, and the entries and handlers are kept.
void StandinServer::stop() {
    if (!server_) return;
    server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = -1;
}

}  // namespace standin
