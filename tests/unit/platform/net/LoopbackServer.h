// LoopbackServer: a cpp-httplib server on 127.0.0.1 (free port) running on its own thread for the
// life of a test; it records what it received and answers every path under /echo, /empty, /slow,
// /chunked (200000 bytes, no Content-Length), /endless (1 KB every 2 ms until the client leaves),
// and, when given a folder, serves its files under /files/.
// ClosedPort: a port on 127.0.0.1 that refuses connections (bound, never listening).
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct LoopbackServer {
    struct Seen {
        std::string method, path, body, contentType;
    };
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::vector<Seen> seen;
    std::atomic<bool> stopping{false};
    std::atomic<size_t> endlessSent{0};

    explicit LoopbackServer(const std::string& folder = {}) {
        if (!folder.empty()) server.set_mount_point("/files", folder);
        auto record = [this](const httplib::Request& req) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
        };
        auto echo = [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content(req.method + " " + req.path + " " + req.body, "text/plain");
        };
        server.Get(R"(/echo.*)", echo);
        server.Post(R"(/echo.*)", echo);
        server.Post("/empty", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("", "text/plain");
        });
        server.Get("/status500", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content("server says no", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'b'), "application/octet-stream");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                const std::string block(10000, 'c');
                if (offset >= 200000) {
                    sink.done();
                    return true;
                }
                return sink.write(block.data(), block.size());
            });
        });
        server.Get("/endless", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                if (stopping) return false;
                const std::string block(1024, 'e');
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                endlessSent += block.size();
                return sink.write(block.data(), block.size());
            });
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // One request per connection: stopping never waits for idle keep-alive connections that a
        // client (the process-wide one outlives every test) still holds open.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LoopbackServer() {
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<Seen> received() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
};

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
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/x"; }
};
