// Md5: MD5 digest of a byte string as 32 lower-case hex digits, on OpenSSL's EVP interface.
// Stateless; safe from any thread.
#pragma once
#include <string>
#include <string_view>

namespace qor {

class Md5 {
public:
    Md5() = delete;
    // The digest of bytes; empty text when the library refuses (logged), never throws.
    static std::string hexDigest(std::string_view bytes);
};

}  // namespace qor
