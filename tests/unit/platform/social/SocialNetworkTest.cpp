/*
 * Checks how a picture address is put together from service and user id, and that an installed
 * network answers through current() until install(nullptr) brings the default back.
 */
#include "platform/social/SocialNetwork.h"

#include <gtest/gtest.h>

namespace {

TEST(StandinSocialNetwork, ProfilePictureAddressKeepsTheUserIdInOneSegment) {
    struct Case {
        const char* service;
        const char* userId;
        const char* expected;
    };
    // Slashes at the end of the service collapse into one, while those inside the id become %2F.
    // With ? and # encoded too, an id can't start a query or fragment or add path segments; dots
    // stay as they are.
    const Case cases[] = {
        {"http://pictures.test/graph", "1234567", "http://pictures.test/graph/1234567/picture"},
        {"http://pictures.test/graph//", "1234567", "http://pictures.test/graph/1234567/picture"},
        {"http://pictures.test/graph", "null", "http://pictures.test/graph/null/picture"},
        {"http://pictures.test/graph", "../../admin", "http://pictures.test/graph/..%2F..%2Fadmin/picture"},
        {"http://pictures.test/graph", "7?size=big#x", "http://pictures.test/graph/7%3Fsize%3Dbig%23x/picture"},
        {"http://pictures.test/graph", "a b", "http://pictures.test/graph/a%20b/picture"},
    };
    for (const Case& c : cases) {
        qor::StandinSocialNetwork network({}, c.service);
        EXPECT_EQ(network.profilePictureAddress(c.userId), c.expected) << c.userId;
    }
}

TEST(StandinSocialNetwork, InstalledNetworkAnswersUntilTheDefaultIsRestored) {
    qor::SocialSignInParameters given;
    given.udid = "42";
    qor::SocialNetwork::install(std::make_shared<qor::StandinSocialNetwork>(given, "http://p.test"));
    EXPECT_EQ(qor::SocialNetwork::current().signInParameters().udid, "42");
    EXPECT_EQ(qor::SocialNetwork::current().profilePictureAddress("42"), "http://p.test/42/picture");
    // The installed network is global, so it must go before other tests run. The default has no
    // udid at all, not an empty one.
    qor::SocialNetwork::install(nullptr);
    EXPECT_FALSE(qor::SocialNetwork::current().signInParameters().udid.has_value());
}

}  // namespace
