#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/core/EventLoop.h"
#include "unit/platform/net/LoopbackServer.h"

using qor::HttpCallbacks;
using qor::HttpClient;
using qor::HttpHandle;
using qor::HttpMethod;
using qor::HttpRequestOptions;
using qor::HttpResult;

namespace {

struct Fixture {
    qor::EventLoop loop;
    HttpClient client{loop};

    HttpHandle start(HttpRequestOptions desc, std::vector<HttpResult>& out) {
        HttpCallbacks cb;
        cb.onDone = [&out](HttpResult r) { out.push_back(std::move(r)); };
        return client.start(desc, std::move(cb));
    }
    bool runUntil(const std::function<bool()>& pred) { return loop.runUntil(pred, 5000, 5); }
};

HttpRequestOptions desc(HttpMethod method, std::string url, std::string body = {}, std::string type = {}) {
    HttpRequestOptions s;
    s.method = method;
    s.url = std::move(url);
    s.body = std::move(body);
    s.contentType = std::move(type);
    return s;
}

std::filesystem::path tempFile(const std::string& name, const std::string& content) {
    auto p = std::filesystem::temp_directory_path() / ("qor-http-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

}  // namespace

TEST(HttpClient, PostSendsBodyAndContentTypeGetSendsNoBody) {
    LoopbackServer server;
    Fixture f;
    std::vector<HttpResult> out;
    auto a = f.start(desc(HttpMethod::Post, server.url("/echo/p"), "001W553F100", "text/xml; charset=utf-8"), out);
    auto b = f.start(desc(HttpMethod::Get, server.url("/echo/g?q=1"), "ignored body"), out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 2; }));
    auto seen = server.received();
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& s : seen) {
        if (s.method == "POST") {
            EXPECT_EQ(s.body, "001W553F100");
            EXPECT_EQ(s.contentType, "text/xml; charset=utf-8");
        } else {
            EXPECT_EQ(s.method, "GET");
            EXPECT_EQ(s.body, "");
        }
    }
    for (const auto& r : out) {
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.httpStatus, 200);
    }
    EXPECT_FALSE(a.active());
}

TEST(HttpClient, FormFieldsAreUrlEncodedEveryValue) {
    LoopbackServer server;
    Fixture f;
    std::vector<HttpResult> out;
    HttpRequestOptions s = desc(HttpMethod::Post, server.url("/echo/form"), "not sent", "application/x-www-form-urlencoded");
    s.form = {{"a b", "1&2=3"}, {"name", "Tôm +/?%"}, {"empty", ""}};
    auto h = f.start(s, out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 1; }));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].body, "a%20b=1%262%3D3&name=T%C3%B4m%20%2B%2F%3F%25&empty=");
    EXPECT_EQ(HttpClient::encodeForm({{"k", "-._~AZaz09"}}), "k=-._~AZaz09");
}

TEST(HttpClient, EmptyReplyAndErrorStatusAreReplies) {
    LoopbackServer server;
    Fixture f;
    std::vector<HttpResult> out;
    auto a = f.start(desc(HttpMethod::Post, server.url("/empty"), "x"), out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 1; }));
    EXPECT_TRUE(out[0].ok);
    EXPECT_EQ(out[0].body, "");
    auto b = f.start(desc(HttpMethod::Get, server.url("/status500")), out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 2; }));
    EXPECT_TRUE(out[1].ok);
    EXPECT_EQ(out[1].httpStatus, 500);
    EXPECT_EQ(out[1].body, "server says no");
}

TEST(HttpClient, IOErrorIsReportedExactlyOnce) {
    ClosedPort closed;
    Fixture f;
    std::vector<HttpResult> out;
    auto a = f.start(desc(HttpMethod::Post, closed.url(), "x"), out);
    auto c = f.start(desc(HttpMethod::Get, "notascheme://x"), out);
    auto d = f.start(desc(HttpMethod::Get, "file:///nonexistent/qor"), out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 3; }));
    // More turns bring nothing more.
    f.loop.runUntil([] { return false; }, 100, 5);
    ASSERT_EQ(out.size(), 3u);
    for (const auto& r : out) {
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_EQ(f.client.activeCount(), 0u);
}

TEST(HttpClient, NoCallbackInsideStart) {
    Fixture f;
    std::vector<HttpResult> out;
    auto h = f.start(desc(HttpMethod::Get, "notascheme://x"), out);
    EXPECT_TRUE(out.empty());
    f.loop.runOnce(0);
    EXPECT_EQ(out.size(), 1u);
}

TEST(HttpClient, FileUrlsReadLocalContentWithProgress) {
    const std::string content(70000, 'c');
    auto file = tempFile("a.bin", content);
    Fixture f;
    std::vector<HttpResult> out;
    int64_t lastReceived = 0, lastExpected = 0;
    HttpCallbacks cb;
    cb.onDone = [&](HttpResult r) { out.push_back(std::move(r)); };
    cb.onProgress = [&](int64_t r, int64_t e) {
        EXPECT_GE(r, lastReceived);
        lastReceived = r;
        lastExpected = e;
    };
    HttpRequestOptions local = desc(HttpMethod::Get, "file://" + file.string());
    local.fileRoot = "file://" + file.parent_path().string() + "/";
    auto h = f.client.start(local, std::move(cb));
    HttpRequestOptions missingFile = desc(HttpMethod::Get, "file:///nonexistent/qor/file.xml");
    missingFile.fileRoot = "file:///nonexistent/";
    auto missing = f.start(missingFile, out);
    ASSERT_TRUE(f.runUntil([&] { return out.size() == 2; }));
    std::filesystem::remove(file);
    int ok = 0;
    for (const auto& r : out) {
        if (r.ok) {
            ++ok;
            EXPECT_EQ(r.body, content);
        }
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(lastReceived, 70000);
    EXPECT_EQ(lastExpected, 70000);
}

TEST(HttpClient, AbortWhenTheReplyAlreadyArrivedInTheSameTurnGivesNoCallback) {
    // Both file transfers finish within one libcurl call, so both completions are queued together:
    // whichever runs first aborts the other.
    auto file = tempFile("b.txt", "hello");
    Fixture f;
    int calls = 0;
    HttpHandle a, b;
    HttpCallbacks ca, cb;
    ca.onDone = [&](HttpResult) { ++calls; b.abort(); };
    cb.onDone = [&](HttpResult) { ++calls; a.abort(); };
    HttpRequestOptions local = desc(HttpMethod::Get, "file://" + file.string());
    local.fileRoot = "file://" + file.parent_path().string() + "/";
    a = f.client.start(local, std::move(ca));
    b = f.client.start(local, std::move(cb));
    f.loop.runUntil([] { return false; }, 100, 5);
    std::filesystem::remove(file);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(f.client.activeCount(), 0u);
}

TEST(HttpClient, DestroyingTheHandleAbortsAndACallbackMayDropItsOwnHandle) {
    LoopbackServer server;
    Fixture f;
    int calls = 0;
    {
        HttpHandle dropped = f.client.start(desc(HttpMethod::Get, server.url("/echo/1")), {[&](HttpResult) { ++calls; }, {}});
    }
    auto own = std::make_unique<HttpHandle>();
    *own = f.client.start(desc(HttpMethod::Get, server.url("/echo/2")), {[&](HttpResult r) {
                              ++calls;
                              own.reset();
                              EXPECT_TRUE(r.ok);
                          }, {}});
    ASSERT_TRUE(f.runUntil([&] { return !own; }));
    f.loop.runUntil([] { return false; }, 50, 5);
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, ManyRequestsInFlightEachGetTheirOwnReply) {
    LoopbackServer server;
    Fixture f;
    constexpr int N = 40;
    std::vector<std::string> replies(N);
    std::vector<HttpHandle> handles;
    int done = 0;
    for (int i = 0; i < N; ++i) {
        handles.push_back(f.client.start(desc(HttpMethod::Post, server.url("/echo/" + std::to_string(i)), "b" + std::to_string(i)),
                                         {[&, i](HttpResult r) {
                                              replies[i] = r.body;
                                              ++done;
                                          }, {}}));
    }
    ASSERT_TRUE(f.runUntil([&] { return done == N; }));
    for (int i = 0; i < N; ++i) EXPECT_EQ(replies[i], "POST /echo/" + std::to_string(i) + " b" + std::to_string(i));
}

TEST(HttpClient, HandleOutlivingTheClientIsInert) {
    HttpHandle h;
    {
        Fixture f;
        h = f.client.start(desc(HttpMethod::Get, "http://127.0.0.1:9/"), {[](HttpResult) { FAIL(); }, {}});
        EXPECT_TRUE(h.active());
    }
    EXPECT_FALSE(h.active());
    h.abort();
}

TEST(HttpClient, RepliesPastTheirLimitEndAsIOErrorsAndNothingOfThemIsKept) {
    LoopbackServer server;
    struct Case {
        const char* path;
        int64_t limit;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"/big", 199999, false},     // declared by Content-Length
        {"/big", 200000, true},      // exactly the limit
        {"/chunked", 100000, false}, // no length declared: the running count stops it
        {"/chunked", 200000, true},
        {"/echo/x", 0, false},
    };
    Fixture f;
    for (const Case& c : cases) {
        std::vector<HttpResult> out;
        HttpRequestOptions request = desc(HttpMethod::Get, server.url(c.path));
        request.maxBodyBytes = c.limit;
        auto h = f.start(request, out);
        ASSERT_TRUE(f.runUntil([&] { return !out.empty(); })) << c.path;
        EXPECT_EQ(out[0].ok, c.ok) << c.path << " " << c.limit << ": " << out[0].error;
        if (c.ok) {
            EXPECT_EQ(out[0].body.size(), 200000u) << c.path;
        } else {
            EXPECT_TRUE(out[0].body.empty()) << c.path;
            EXPECT_NE(out[0].error.find("larger than the " + std::to_string(c.limit)), std::string::npos) << out[0].error;
        }
    }
}

TEST(HttpClient, ASlowEndlessReplyStopsAtItsLimitWhileTheLoopGoesOn) {
    LoopbackServer server;
    Fixture f;
    std::vector<HttpResult> out;
    int64_t mostReceived = 0;
    HttpCallbacks cb;
    cb.onDone = [&](HttpResult r) { out.push_back(std::move(r)); };
    cb.onProgress = [&](int64_t received, int64_t) { mostReceived = std::max(mostReceived, received); };
    HttpRequestOptions request = desc(HttpMethod::Get, server.url("/endless"));
    request.maxBodyBytes = 64 * 1024;
    auto h = f.client.start(request, std::move(cb));
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        f.loop.callLaterDetached(1, tick);
    };
    f.loop.callLaterDetached(1, tick);
    ASSERT_TRUE(f.runUntil([&] { return !out.empty(); }));
    EXPECT_FALSE(out[0].ok);
    EXPECT_NE(out[0].error.find("larger than"), std::string::npos) << out[0].error;
    EXPECT_LE(mostReceived, request.maxBodyBytes);
    // At 1 KB every 2 ms the reply takes well over 64 turns of the loop, which timers kept running.
    EXPECT_GT(ticks, 10);
}

TEST(HttpClient, FileAddressesAreReadOnlyAsRegularFilesInsideTheirRoot) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qor-http-root-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "content");
    std::ofstream(root / "content/module.xml") << "<module/>";
    std::ofstream(root / "secret.txt") << "secret";
    std::ofstream(root / "content/large.bin") << std::string(5000, 'l');
    ASSERT_EQ(::mkfifo((root / "content/pipe.xml").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "content/zero.xml");
    fs::create_directories(root / "content/folder.xml");
    const std::string base = "file://" + root.string() + "/";
    const std::string contentRoot = base + "content/";
    struct Case {
        const char* what;
        std::string url;
        std::string fileRoot;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"a regular file inside the root", contentRoot + "module.xml?no=12.5", contentRoot, true},
        {"no root given", contentRoot + "module.xml", "", false},
        {"upper-case scheme, no root", "FILE://" + root.string() + "/content/module.xml", "", false},
        {"a root elsewhere", contentRoot + "module.xml", base + "other/", false},
        {"a parent step out of the root", contentRoot + "../secret.txt", contentRoot, false},
        {"an encoded parent step", contentRoot + "%2e%2e/secret.txt", contentRoot, false},
        {"a FIFO", contentRoot + "pipe.xml", contentRoot, false},
        {"a link to /dev/zero", contentRoot + "zero.xml", contentRoot, false},
        {"/dev/zero itself", "file:///dev/zero", "file:///dev/", false},
        {"a folder", contentRoot + "folder.xml", contentRoot, false},
        {"a file over the limit", contentRoot + "large.bin", contentRoot, false},
        {"a redirect from a server to a file", "", "", false},
    };
    LoopbackServer server;
    Fixture f;
    for (const Case& c : cases) {
        std::vector<HttpResult> out;
        HttpRequestOptions request = desc(HttpMethod::Get, c.url.empty() ? server.url("/to-file") : c.url);
        request.fileRoot = c.fileRoot;
        request.maxBodyBytes = 4096;
        auto h = f.start(request, out);
        // A FIFO opened for reading would block this turn for ever.
        ASSERT_TRUE(f.runUntil([&] { return !out.empty(); })) << c.what;
        EXPECT_EQ(out[0].ok, c.ok) << c.what << ": " << out[0].error;
        if (c.ok) {
            EXPECT_EQ(out[0].body, "<module/>");
        }
        EXPECT_EQ(out[0].body.find("secret"), std::string::npos) << c.what;
    }
    fs::remove_all(root);
}
