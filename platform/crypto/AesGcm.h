// AesGcm: AES-256-GCM sealing of small values with OpenSSL libcrypto, and secure random bytes.
// A sealed blob is nonce (12 bytes) + ciphertext + tag (16 bytes); opening checks the tag, so a
// changed byte anywhere, or the wrong key, gives nothing. Stateless; safe on any thread.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qor {

class AesGcm {
public:
    static constexpr size_t KEY_SIZE = 32;
    static constexpr size_t NONCE_SIZE = 12;
    static constexpr size_t TAG_SIZE = 16;

    // Empty optional when the key is not KEY_SIZE bytes or the library fails.
    static std::optional<std::string> seal(std::string_view key, std::string_view plain,
                                           std::string_view associated = {});
    // Empty optional when the blob is short, altered, or sealed with another key or associated data.
    static std::optional<std::string> open(std::string_view key, std::string_view sealed,
                                           std::string_view associated = {});
    // count bytes from the system's secure generator; empty optional on failure.
    static std::optional<std::string> randomBytes(size_t count);
};

}  // namespace qor
