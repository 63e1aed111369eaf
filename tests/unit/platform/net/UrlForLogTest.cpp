#include "platform/net/UrlForLog.h"

#include <gtest/gtest.h>

#include "platform/core/EventLoop.h"
#include "platform/net/HttpClient.h"
#include "unit/platform/content/ContentTestSupport.h"
#include "unit/platform/net/LoopbackServer.h"

TEST(UrlForLog, QueryFragmentAndUserPartNeverReachTheLog) {
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"http://forum.test/post.php?usr=me&pwd=secret", "http://forum.test/post.php?…"},
        {"http://forum.test/feed#pwd=secret", "http://forum.test/feed?…"},
        {"http://me:secret@forum.test:8080/x", "http://forum.test:8080/x"},
        {"http://me:secret@forum.test?pwd=secret", "http://forum.test?…"},
        {"http://127.0.0.1:47800/qor/home.php", "http://127.0.0.1:47800/qor/home.php"},
        {"http://host/path/with@sign", "http://host/path/with@sign"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(qor::urlForLog(c.url), c.shown) << c.url;
}

TEST(UrlForLog, AFailedRequestLogsItsAddressWithoutTheQuery) {
    ClosedPort closed;
    contenttest::LogCapture log;
    qor::EventLoop loop;
    qor::HttpClient client{loop};
    bool done = false;
    qor::HttpRequestOptions options;
    options.method = qor::HttpMethod::Get;
    options.url = closed.url() + "?usr=player&pwd=hunter2";
    qor::HttpCallbacks callbacks;
    callbacks.onDone = [&](qor::HttpResult) { done = true; };
    auto transfer = client.start(options, std::move(callbacks));
    ASSERT_TRUE(loop.runUntil([&] { return done; }, 5000, 5));
    EXPECT_EQ(log.count({"hunter2"}), 0u);
    EXPECT_GE(log.count({"HttpClient", "failed"}), 1u);
}
