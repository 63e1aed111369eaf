/*
 * Computes the digest in one library call, then spells each byte as two hex digits.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include "platform/core/Log.h"

namespace qor {

std::string Md5::hexDigest(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        logError("Md5: the crypto library refused the digest; check that libcrypto offers MD5");
        return {};
    }
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half goes first and zeros are kept, so byte 10 becomes "0a" and 16 bytes give
        // 32 digits.
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 0xF]);
    }
    return out;
}

}  // namespace qor
