/*
 * Checks that open undoes seal under the same key and associated text, and that a mismatch yields
 * no value rather than damaged text.
 */
#include "platform/crypto/AesGcm.h"

#include <gtest/gtest.h>

using qor::AesGcm;

TEST(AesGcm, SealOpenRoundTripsAndNoncesDiffer) {
    const std::string key(32, '\x42');
    for (const std::string& plain : {std::string(), std::string("x"), std::string(1000, 'z'), std::string("\0a\0", 3)}) {
        auto sealed = AesGcm::seal(key, plain, "ad");
        ASSERT_TRUE(sealed);
        // Sealing adds 28 bytes whatever the length, so an empty text seals to 28.
        EXPECT_EQ(sealed->size(), plain.size() + 28);
        EXPECT_EQ(AesGcm::open(key, *sealed, "ad"), plain);
    }
    // GCM loses its protection when a nonce repeats under one key, so equal inputs must seal
    // differently.
    EXPECT_NE(AesGcm::seal(key, "same"), AesGcm::seal(key, "same"));
}

TEST(AesGcm, AnyChangeOrWrongKeyGivesNothing) {
    const std::string key(32, '\x01');
    const std::string sealed = *AesGcm::seal(key, "password", "ad");
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string bad = sealed;
        bad[i] ^= 0x80;
        EXPECT_FALSE(AesGcm::open(key, bad, "ad")) << "byte " << i;
    }
    EXPECT_FALSE(AesGcm::open(std::string(32, '\x02'), sealed, "ad"));
    EXPECT_FALSE(AesGcm::open(key, sealed, "other"));
    // One byte less than the fixed 28 cannot hold even an empty text.
    EXPECT_FALSE(AesGcm::open(key, sealed.substr(0, 27), "ad"));
    EXPECT_FALSE(AesGcm::seal("short key", "x"));
    EXPECT_FALSE(AesGcm::open("short key", sealed));
}
