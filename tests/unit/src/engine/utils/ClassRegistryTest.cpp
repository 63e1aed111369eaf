/*
 * Checks creation of objects by registered class name, with a lookup that gives null for unknown
 * names. The registry is one shared instance per base type, so entries outlive a test, and the
 * test that adds them removes them again.
 */
#include "engine/utils/ClassRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A base type used only here gives these tests a registry of their own. Created objects are
// handled through it, hence the virtual destructor.
struct TestScreenBase {
    virtual ~TestScreenBase() = default;
    virtual std::string kind() const = 0;
};
struct TestProfileScreen : TestScreenBase {
    std::string kind() const override { return "profile"; }
};
struct TestForumScreen : TestScreenBase {
    std::string kind() const override { return "forum"; }
};

TEST(ClassRegistry, CreatesANewInstanceByClassName) {
    auto& registry = ClassRegistry<TestScreenBase>::instance();
    registry.add<TestProfileScreen>("view.screen.ProfileScreen");
    registry.add<TestForumScreen>("view.screen.ForumScreen");

    auto a = registry.create("view.screen.ProfileScreen");
    auto b = registry.create("view.screen.ProfileScreen");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a, b) << "each creation is a fresh instance";
    EXPECT_EQ(a->kind(), "profile");
    EXPECT_EQ(registry.create("view.screen.ForumScreen")->kind(), "forum");
    EXPECT_TRUE(registry.contains("view.screen.ForumScreen"));

    registry.remove("view.screen.ForumScreen");
    registry.remove("view.screen.ProfileScreen");
    // Empty only if both removals worked and nothing else was left behind.
    EXPECT_TRUE(registry.names().empty());
}

TEST(ClassRegistry, UnknownNameGivesNothing) {
    auto& registry = ClassRegistry<TestScreenBase>::instance();
    EXPECT_EQ(registry.create("view.screen.NoSuchScreen"), nullptr);
    // An empty name is treated like any other unknown one.
    EXPECT_EQ(registry.create(""), nullptr);
}

}  // namespace
