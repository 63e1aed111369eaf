/*
 * Pins down which listeners EventSource calls, in what order, and what happens when listeners,
 * handles or the source itself change during a raise. A listener lives as long as the handle that
 * subscribe returned, so the tests keep handles in locals even where they never read them. Calls
 * are recorded in a list or counter and compared after the raise.
 */
#include "platform/core/EventSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qor::Event;
using qor::EventSource;
using qor::Subscription;

TEST(EventSource, ListenersRunInSubscriptionOrderAndOnlyForTheirType) {
    EventSource src;
    std::vector<std::string> calls;
    auto a = src.subscribe("x", [&](Event&) { calls.push_back("a"); });
    auto b = src.subscribe("y", [&](Event&) { calls.push_back("b"); });
    auto c = src.subscribe("x", [&](Event&) { calls.push_back("c"); });
    src.raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST(EventSource, RemovalAndAdditionDuringRaise) {
    EventSource src;
    std::vector<std::string> calls;
    Subscription later;
    Subscription added;
    auto first = src.subscribe("x", [&](Event&) {
        calls.push_back("first");
        later.reset();  // removed during the raise: not called later in it
        // A listener added during a raise waits for the next one. Without the check, the second
        // raise would replace the handle and so end the listener that is about to run.
        if (!added.active()) added = src.subscribe("x", [&](Event&) { calls.push_back("added"); });
    });
    // Subscribed after first, so its turn comes later and first can still remove it in time.
    later = src.subscribe("x", [&](Event&) { calls.push_back("later"); });
    src.raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    src.raise("x");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventSource, SubscriptionEndsWithHandleAndSurvivesSource) {
    int n = 0;
    Subscription outlives;
    {
        EventSource src;
        {
            auto s = src.subscribe("x", [&](Event&) { ++n; });
            src.raise("x");
        }
        // The handle s ended with its block, so this raise reaches nobody and n stays 1.
        src.raise("x");
        EXPECT_EQ(n, 1);
        outlives = src.subscribe("x", [&](Event&) { ++n; });
    }
    EXPECT_FALSE(outlives.active());
    outlives.reset();  // inert, no crash
}

TEST(EventSource, SourceDestroyedInsideItsOwnRaise) {
    auto src = std::make_unique<EventSource>();
    int after = 0;
    // Frees the source while its raise is still on the stack. Both handles outlive the source
    // here, so their destructors must cope with that too.
    auto a = src->subscribe("x", [&](Event&) { src.reset(); });
    auto b = src->subscribe("x", [&](Event&) { ++after; });  // still runs: the raise pinned its list
    src->raise("x");
    EXPECT_EQ(src, nullptr);
    EXPECT_EQ(after, 1);
}

TEST(EventSource, NestedRaiseAndStopImmediate) {
    EventSource src;
    std::vector<std::string> calls;
    auto a = src.subscribe("outer", [&](Event&) {
        calls.push_back("outer1");
        src.raise("inner");
    });
    auto b = src.subscribe("inner", [&](Event& e) {
        calls.push_back("inner1");
        // Stops the inner event only: inner2 is skipped, while the outer raise has its own Event
        // and goes on to outer2.
        e.stopImmediatePropagation();
    });
    auto c = src.subscribe("inner", [&](Event&) { calls.push_back("inner2"); });
    auto d = src.subscribe("outer", [&](Event&) { calls.push_back("outer2"); });
    src.raise("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner1", "outer2"}));
}
