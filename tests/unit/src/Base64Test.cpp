/*
 * Checks Base64 in both directions, for text and for raw bytes, against the RFC 4648 examples,
 * then over the whole byte range, then on untidy input. The two byte decoders must agree on
 * well-formed text.
 */
#include "Base64.h"

#include <gtest/gtest.h>

TEST(Base64, Rfc4648VectorsBothWays) {
    struct Case {
        const char* plain;
        // One leftover byte ends in "==", two end in "=", and a full group of three needs no
        // padding.
        const char* encoded;
    } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.plain), c.encoded);
        const std::string s(c.plain);
        EXPECT_EQ(Base64::encodeByteArray(Base64::Bytes(s.begin(), s.end())), c.encoded);
        EXPECT_EQ(Base64::decodeToByteArray(c.encoded), Base64::Bytes(s.begin(), s.end())) << c.encoded;
        EXPECT_EQ(Base64::decode(c.encoded), s);
    }
    // Encoding works on UTF-8 bytes, not letters: these three letters are four bytes, hence two
    // groups and "==".
    EXPECT_EQ(Base64::encode("Tôm"), "VMO0bQ==");
}

TEST(Base64, EveryByteValueRoundTrips) {
    Base64::Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    // The lengths leave remainders of 0, 1 and 2 modulo 3, so each kind of padding occurs.
    for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(255), size_t(256)}) {
        Base64::Bytes part(all.begin(), all.begin() + n);
        const std::string text = Base64::encodeByteArray(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(Base64::decodeToByteArray(text), part);
        EXPECT_EQ(Base64::decodeToByteArrayB(text), part);
    }
}

TEST(Base64, LenientDecoderSkipsLineBreaksStrictOneDoesNotCrashOnJunk) {
    EXPECT_EQ(Base64::decode("Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(Base64::decode(" Zm 9v YmE= "), "fooba");
    // The results are dropped on purpose: the calls just have to return.
    for (const char* junk : {"=", "A", "AB", "!!!!", "Zg=x", "====", "Zm9vY"}) (void)Base64::decodeToByteArray(junk);
    EXPECT_STREQ(Base64::version, "1.0.0");
}
