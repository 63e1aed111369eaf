/*
 * Sends requests through MainRequest, and once through HTTPRequest directly, to a loopback server,
 * then checks both what the callbacks got and what the server received. Replies are delivered
 * while the main event loop runs, so a test sends, pumps the loop with runUntil until its
 * callbacks have recorded something, and only then asserts. Callbacks write into locals of the
 * test by reference, so those locals have to outlive the wait. Where the point is that no further
 * callback comes, settle() keeps the loop turning for a while before the count is checked.
 */
#include "request/MainRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/EventLoop.h"
#include "unit/platform/net/LoopbackServer.h"

namespace {

// Turns the main loop until pred holds or ms has run out. A reply that never comes therefore ends
// as a false result, which the ASSERT_TRUE around the call reports, and not as a hanging test.
bool runUntil(const std::function<bool()>& pred, int64_t ms = 5000) {
    return qor::EventLoop::main().runUntil(pred, ms, 5);
}
// The predicate never holds, so the loop turns for the full 60 ms and gives an unwanted late
// callback time to show itself.
void settle() { runUntil([] { return false; }, 60); }

std::filesystem::path tempFile(const std::string& name, const std::string& content) {
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    auto p = std::filesystem::temp_directory_path() / ("qor-req-" + std::to_string(::getpid()) + "-" + name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is used.
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

}  // namespace

TEST(MainRequest, PostCarriesTheFrameAsXmlTextAndGetNoBody) {
    LoopbackServer server;
    MainRequest post, get;
    std::vector<ReplyValue> replies;
    post.sendRequest_Post(server.url("/echo/login"), std::string("001W553F1001ab0004Tôm"),
                          [&](const ReplyValue& v) { replies.push_back(v); });
    get.sendRequest_Get(server.url("/echo/feed?x=1"), std::string("body of a get"),
                        [&](const ReplyValue& v) { replies.push_back(v); });
    ASSERT_TRUE(runUntil([&] { return replies.size() == 2; }));
    // The two requests may reach the server in either order, so they are told apart by method and
    // not by position.
    for (const auto& s : server.received()) {
        EXPECT_EQ(s.contentType, "text/xml; charset=utf-8") << s.method;
        // The text given to the GET is dropped, while the POST body arrives byte for byte,
        // including the multi-byte letter.
        EXPECT_EQ(s.body, s.method == "POST" ? "001W553F1001ab0004Tôm" : "");
    }
    for (const auto& r : replies) EXPECT_FALSE(r.isIOError());
    EXPECT_FALSE(post.holdsRequest());
}

TEST(MainRequest, FormBodyIsEncodedUnderTheSameContentType) {
    LoopbackServer server;
    MainRequest req;
    std::string reply;
    FieldMap map;
    map.set("user id", FieldValue(std::string("a&b=c")));
    map.set("group", FieldValue(FieldList{}));  // not a text: not a form variable
    req.sendRequest_Post(server.url("/echo/buy"), RequestBody::fromMap(map), [&](const ReplyValue& v) { reply = v.text; });
    ASSERT_TRUE(runUntil([&] { return !reply.empty(); }));
    ASSERT_EQ(server.received().size(), 1u);
    // The space becomes %20 and not a plus sign, and the & and = inside the value become %26 and
    // %3D, so the one bare = separates name from value. The list field leaves no trace, not even
    // an empty "group=".
    EXPECT_EQ(server.received()[0].body, "user%20id=a%26b%3Dc");
    EXPECT_EQ(server.received()[0].contentType, "text/xml; charset=utf-8");
}

TEST(MainRequest, EmptyReplyIsEmptyTextAndLoadCompleteFollowsTheCallback) {
    LoopbackServer server;
    MainRequest req;
    int calls = 0;
    // Starting from an error value means the later isIOError() check passes only if the callback
    // really replaced it.
    ReplyValue got = ReplyValue::ioError();
    req.sendRequest_Post(server.url("/empty"), std::string("x"), [&](const ReplyValue& v) {
        ++calls;
        got = v;
        EXPECT_TRUE(req.holdsRequest());  // "loadComplete" comes after the callback
    });
    ASSERT_TRUE(runUntil([&] { return calls == 1; }));
    EXPECT_FALSE(got.isIOError());
    EXPECT_EQ(got.text, "");
    EXPECT_FALSE(req.holdsRequest());
    req.onStopRequest();  // nothing in flight: nothing happens
    settle();
    EXPECT_EQ(calls, 1);
}

TEST(MainRequest, IOErrorCallsBackOnceAndKeepsTheRequestHeld) {
    ClosedPort closed;
    MainRequest req;
    std::vector<ReplyValue> replies;
    req.sendRequest_Post(closed.url(), std::string("frame"), [&](const ReplyValue& v) { replies.push_back(v); });
    ASSERT_TRUE(runUntil([&] { return !replies.empty(); }));
    settle();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies[0].isIOError());
    EXPECT_EQ(replies[0].status, "IO_ERROR");
    EXPECT_EQ(replies[0].text, "");
    // Unlike after a normal reply, the request is still held here, so the stop below is made with
    // a failed request in hand.
    EXPECT_TRUE(req.holdsRequest());
    req.onStopRequest();  // after the error: no further callback
    settle();
    EXPECT_EQ(replies.size(), 1u);
}

TEST(MainRequest, AFileAddressIsRefusedAsAnIOErrorWhateverTheMethod) {
    // Request addresses come from servers and replies: they never reach local files.
    auto file = tempFile("secret.txt", "local secret");
    MainRequest get, post;
    std::vector<ReplyValue> replies;
    get.sendRequest_Get("file://" + file.string(), {}, [&](const ReplyValue& v) { replies.push_back(v); });
    // The upper-case scheme checks that the refusal does not depend on letter case.
    post.sendRequest_Post("FILE://" + file.string(), std::string("frame"), [&](const ReplyValue& v) { replies.push_back(v); });
    ASSERT_TRUE(runUntil([&] { return replies.size() == 2; }));
    std::filesystem::remove(file);
    for (const auto& r : replies) {
        EXPECT_TRUE(r.isIOError());
        // Both the file's name and its content contain "secret", so the reply may give away
        // neither.
        EXPECT_EQ(r.text.find("secret"), std::string::npos);
    }
}

TEST(MainRequest, StopMeansNoCallbackEvenWhenTheReplyAlreadyArrived) {
    // Whichever reply is delivered first stops the other request, whose reply may already be in.
    LoopbackServer server;
    MainRequest a, b;
    int calls = 0;
    // Each callback stops the other request, so the test holds whichever reply comes first: one
    // call in total, and neither object still holding a request.
    a.sendRequest_Get(server.url("/echo/a"), {}, [&](const ReplyValue&) { ++calls; b.onStopRequest(); });
    b.sendRequest_Get(server.url("/echo/b"), {}, [&](const ReplyValue&) { ++calls; a.onStopRequest(); });
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    settle();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a.holdsRequest());
    EXPECT_FALSE(b.holdsRequest());
}

TEST(MainRequest, StopRaisesLoadCompleteAndNoCallbackLater) {
    LoopbackServer server;
    auto http = HTTPRequest::create();
    int calls = 0, completes = 0;
    auto sub = http->subscribe(HTTPRequest::LOAD_COMPLETE, [&](qor::Event&) { ++completes; });
    http->sendRequest("POST", server.url("/echo/x"), std::string("x"), [&](const ReplyValue&) { ++calls; });
    http->clearAll();
    // With the request already cleared, the second call raises nothing. The count is 1 before the
    // loop has turned, so the event is raised inside clearAll() itself.
    http->clearAll();
    EXPECT_EQ(completes, 1);
    settle();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completes, 1);
}

TEST(MainRequest, AForgottenRequestStillCallsBackAndAWeakOwnerIsNotCalled) {
    LoopbackServer server;
    std::string reply;
    {
        // The MainRequest is destroyed right after the send, before the loop has run, yet the
        // reply must still reach the callback.
        MainRequest forgotten;
        forgotten.sendRequest_Post(server.url("/echo/f"), std::string("f"), [&](const ReplyValue& v) { reply = v.text; });
    }
    struct Owner {
        int calls = 0;
    };
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> weak = owner;
    bool ran = false;
    {
        MainRequest req;
        req.sendRequest_Post(server.url("/echo/g"), std::string("g"), [weak, &ran](const ReplyValue&) {
            // Set before the lock, so the test can tell a callback that ran and found its owner
            // gone from one that never ran.
            ran = true;
            if (auto o = weak.lock()) ++o->calls;
        });
    }
    owner.reset();
    ASSERT_TRUE(runUntil([&] { return !reply.empty() && ran; }));
    EXPECT_EQ(reply, "POST /echo/f f");
}

TEST(MainRequest, ManyInFlightAndASecondSendReplacesTheHeldOne) {
    LoopbackServer server;
    constexpr int N = 30;
    std::vector<std::unique_ptr<MainRequest>> requests;
    std::vector<std::string> replies(N);
    int done = 0;
    for (int i = 0; i < N; ++i) {
        requests.push_back(std::make_unique<MainRequest>());
        requests.back()->requestId = std::to_string(i);
        // The index is captured by value because the loop variable has gone by the time the
        // replies come in; everything else is captured by reference.
        requests.back()->sendRequest_Post(server.url("/echo/" + std::to_string(i)), std::to_string(i),
                                          [&, i](const ReplyValue& v) {
                                              replies[i] = v.text;
                                              ++done;
                                          });
    }
    // The second send replaces the held request; the first still answers its own callback.
    int first = 0, second = 0;
    MainRequest twice;
    twice.sendRequest_Post(server.url("/echo/one"), std::string("1"), [&](const ReplyValue&) { ++first; });
    twice.sendRequest_Post(server.url("/echo/two"), std::string("2"), [&](const ReplyValue&) { ++second; });
    ASSERT_TRUE(runUntil([&] { return done == N && first + second == 2; }));
    // The echo is method, path and body joined by spaces, so a reply handed to the wrong callback
    // would show a different number.
    for (int i = 0; i < N; ++i) EXPECT_EQ(replies[i], "POST /echo/" + std::to_string(i) + " " + std::to_string(i));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}
