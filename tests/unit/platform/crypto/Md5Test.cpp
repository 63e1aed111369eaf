#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

TEST(Md5, KnownDigests) {
    EXPECT_EQ(qor::Md5::hexDigest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(qor::Md5::hexDigest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes after a NUL are digested too.
    EXPECT_EQ(qor::Md5::hexDigest(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
}
