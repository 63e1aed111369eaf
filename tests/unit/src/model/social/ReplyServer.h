// ReplyServer: a cpp-httplib server on 127.0.0.1 (free port) for the social request tests. It
// records every request (method, path, raw target with its query, body) and answers each with the
// text the test set for its path ("" when none). ClosedPort gives an address nobody answers.
#pragma once
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct ReplyServer {
    struct Seen {
        std::string method, path, target, body;
    };

    ReplyServer() {
        auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            std::string reply;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                seen_.push_back({req.method, req.path, req.target, req.body});
                auto it = replies_.find(req.path);
                if (it != replies_.end()) reply = it->second;
            }
            res.set_content(reply, "text/plain");
        };
        server_.Get(".*", serve);
        server_.Post(".*", serve);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the listening began would be lost, and the join would wait for ever.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ReplyServer() {
        server_.stop();
        thread_.join();
    }
    ReplyServer(const ReplyServer&) = delete;
    ReplyServer& operator=(const ReplyServer&) = delete;

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void reply(const std::string& path, const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        replies_[path] = text;
    }
    std::vector<Seen> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }
    size_t count() { return seen().size(); }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Seen> seen_;
    std::map<std::string, std::string> replies_;
};

// A port on 127.0.0.1 that refuses connections (bound, never listening).
struct ClosedPort {
    int fd = -1;
    int port = 0;
    ClosedPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~ClosedPort() { ::close(fd); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
};
