/*
 * Checks how an event carries a payload of arbitrary type from the code that raises it to a
 * listener. Cloning or copying an event shares the payload object, while setData gives one event a
 * new payload and leaves its copies with the old one. Readers ask for the payload by type and get
 * a pointer, which is null when there is none or the type differs.
 */
#include "event/ObjectDataEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "logic/FieldMap.h"
#include "platform/core/EventSource.h"

namespace {

TEST(ObjectDataEvent, CopiesShareTheVeryPayloadObject) {
    ObjectDataEvent original("onOpenOtherPlayerProfile", true, true, FieldMap{});
    auto copy = original.clone();
    auto* typed = dynamic_cast<ObjectDataEvent*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->type(), "onOpenOtherPlayerProfile");
    EXPECT_TRUE(typed->bubbles());
    EXPECT_TRUE(typed->cancelable());
    EXPECT_EQ(&typed->data(), &original.data());
    ASSERT_NE(typed->dataAs<FieldMap>(), nullptr);
    EXPECT_EQ(typed->dataAs<FieldMap>(), original.dataAs<FieldMap>());

    ObjectDataEvent byValue = original;
    EXPECT_EQ(byValue.dataAs<FieldMap>(), original.dataAs<FieldMap>());
}

TEST(ObjectDataEvent, DefaultsAndTypedAccess) {
    ObjectDataEvent plain("changeChatTabState");
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());
    EXPECT_FALSE(plain.hasData());
    EXPECT_EQ(plain.dataAs<bool>(), nullptr);

    // A payload of false still counts as a payload, so callers must test the pointer first and
    // only then the value it points to.
    ObjectDataEvent flag("changeChatTabState", false, false, false);
    ASSERT_NE(flag.dataAs<bool>(), nullptr);
    EXPECT_FALSE(*flag.dataAs<bool>());
    EXPECT_EQ(flag.dataAs<std::string>(), nullptr) << "a payload of another type reads as none";
}

TEST(ObjectDataEvent, NewPayloadLeavesEarlierCopiesAlone) {
    ObjectDataEvent original("unequipItem", false, false, std::string("A"));
    auto copy = original.clone();
    original.setData(std::string("K"));
    EXPECT_EQ(*dynamic_cast<ObjectDataEvent&>(*copy).dataAs<std::string>(), "A");
    EXPECT_EQ(*original.dataAs<std::string>(), "K");
}

TEST(ObjectDataEvent, ListenerThatRaisesTheEventAgainPassesTheSamePayload) {
    qor::EventSource first;
    qor::EventSource second;
    auto record = std::make_shared<int>(7);
    // The payload type is the shared_ptr itself, so dataAs has to name shared_ptr<int> and not
    // int. The pointer stays valid after the relay's clone is gone because event shares the same
    // payload.
    const std::shared_ptr<int>* seen = nullptr;
    auto relay = first.subscribeAs<ObjectDataEvent>("openDetailItemWindow", [&](ObjectDataEvent& e) {
        auto again = e.clone();
        second.raise(*again);
    });
    auto sink = second.subscribeAs<ObjectDataEvent>("openDetailItemWindow", [&](ObjectDataEvent& e) {
        seen = e.dataAs<std::shared_ptr<int>>();
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->get(), record.get());
    });
    ObjectDataEvent event("openDetailItemWindow", false, false, record);
    first.raise(event);
    EXPECT_NE(seen, nullptr);
}

}  // namespace
