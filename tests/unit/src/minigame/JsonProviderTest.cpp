/*
 * Runs slot::JsonProvider against a real HTTP server on the loopback address and checks where
 * replies, form bodies and failures end up. Each test starts its own server and provider, sends
 * requests, then pumps the main event loop until its own counter or list shows the outcome. The
 * server works on a second thread, so its delays are real time and not a manual clock. Callbacks
 * capture locals of the test by reference, so a test has to wait for its requests, or drop the
 * provider, before those locals go away.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

#include "minigame/outer/JsonProvider.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"

namespace {

// A loopback server: /slow answers after 300 ms, /fast at once, /echo returns the form it got,
// /bad answers text that is not JSON.
class JsonServer {
  public:
    JsonServer() {
        server_.Post("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(R"({"goldpot": 1})", "application/json");
        });
        server_.Post("/fast", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"goldpot": 5000})", "application/json");
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            nlohmann::json out = {{"body", req.body}};
            res.set_content(out.dump(), "application/json");
        });
        server_.Post("/bad", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>", "text/html");
        });
        server_.set_keep_alive_max_count(1);  // close each connection, so stop() need not wait
        // The system picks a free port, so the bind has to come before anything calls url(), which
        // reads port_.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The thread uses server_ through this. The wait below holds the constructor back until
        // the server runs, so a test cannot send a request too early.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~JsonServer() {
        // stop() makes listen_after_bind() return, which is what lets join() finish. Destroying a
        // std::thread that is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

bool runUntil(const std::function<bool()>& pred) { return qor::EventLoop::main().runUntil(pred, 5000, 5); }

}  // namespace

TEST(JsonProvider, EachReplyReachesItsOwnRequestsCallback) {
    JsonServer server;
    slot::JsonProvider provider;
    std::vector<std::string> calls;
    provider.startGetJSon([&](const nlohmann::json& j) { calls.push_back("slow:" + j["goldpot"].dump()); },
                          server.url("/slow"));
    provider.startGetJSon([&](const nlohmann::json& j) { calls.push_back("fast:" + j["goldpot"].dump()); },
                          server.url("/fast"));
    ASSERT_TRUE(runUntil([&] { return calls.size() == 2; }));
    // The later request answers first; neither reply goes to the other's callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"fast:5000", "slow:1"}));
    // The field holds the reply that arrived last, here the one from /slow, and not the reply to
    // the request sent last.
    EXPECT_EQ(provider.currentDataObject["goldpot"], 1);
}

TEST(JsonProvider, FormDefaultsToTheBetAndOtherwiseIsTheCallersFields) {
    JsonServer server;
    slot::JsonProvider provider;
    std::vector<std::string> bodies;
    auto keep = [&](const nlohmann::json& j) { bodies.push_back(j["body"].get<std::string>()); };
    provider.startGetJSon(keep, server.url("/echo"));
    // Waiting for the first echo before sending the second request fixes which body lands at which
    // index.
    ASSERT_TRUE(runUntil([&] { return bodies.size() == 1; }));
    provider.startGetJSon(keep, server.url("/echo"), {{"user", "a b"}, {"n", "7"}});
    ASSERT_TRUE(runUntil([&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies[0], "bettingmoney=1000");
    // The space is sent as %20, not as a plus sign, and the fields keep the caller's order: "user"
    // stays ahead of "n".
    EXPECT_EQ(bodies[1], "user=a%20b&n=7");
}

TEST(JsonProvider, FailuresCallNothingAndKeepTheLastReply) {
    JsonServer server;
    auto previous = qor::Log::setSink([](qor::LogLevel, std::string_view) {});
    slot::JsonProvider provider;
    int called = 0;
    provider.startGetJSon([&](const nlohmann::json&) { ++called; }, server.url("/fast"));
    // A good reply has to be in place first, so that currentDataObject has a value the later
    // failures could overwrite.
    ASSERT_TRUE(runUntil([&] { return called == 1; }));
    provider.startGetJSon([&](const nlohmann::json&) { ++called; }, server.url("/bad"));
    provider.startGetJSon([&](const nlohmann::json&) { ++called; }, "http://127.0.0.1:1/unreachable");
    // A callback that throws is contained.
    provider.startGetJSon([&](const nlohmann::json&) -> void { throw std::runtime_error("boom"); },
                          server.url("/fast"));
    // The failing requests never touch the counter, so the number of pending requests is the only
    // sign that all of them are over.
    ASSERT_TRUE(runUntil([&] { return provider.pendingCount() == 0; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(provider.currentDataObject["goldpot"], 5000);
    qor::Log::setSink(previous);
}

TEST(JsonProvider, DroppingTheProviderCancelsItsRequests) {
    JsonServer server;
    int called = 0;
    {
        // The inner scope destroys the provider while /slow is still sleeping; the counter lives
        // outside it, so a late callback could still be counted.
        slot::JsonProvider provider;
        provider.startGetJSon([&](const nlohmann::json&) { ++called; }, server.url("/slow"));
    }
    // The predicate never holds, so the loop runs to its limit of 500, well past the 300 ms after
    // which /slow answers.
    qor::EventLoop::main().runUntil([] { return false; }, 500, 5);
    EXPECT_EQ(called, 0);
}
