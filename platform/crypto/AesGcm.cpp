/*
 * Seals and opens values through OpenSSL's EVP interface. Both directions keep one order: choose
 * the cipher, set the nonce length, give key and nonce, feed the associated data, then the text.
 * Sealing reads the tag after the final step, whereas opening must supply it before that step. A
 * failed step returns an empty optional, and the owning pointer frees the context on each path.
 */
#include "platform/crypto/AesGcm.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace qor {

namespace {
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;
const unsigned char* bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
}  // namespace

std::optional<std::string> AesGcm::randomBytes(size_t count) {
    std::string out(count, '\0');
    // A count of zero skips the generator and gives an empty string, which is distinct from the
    // empty optional of a failure.
    if (count && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) return {};
    return out;
}

std::optional<std::string> AesGcm::seal(std::string_view key, std::string_view plain, std::string_view associated) {
    if (key.size() != KEY_SIZE) return {};
    // GCM breaks down if a nonce repeats under the same key, so each call draws a new one.
    auto nonce = randomBytes(NONCE_SIZE);
    if (!nonce) return {};
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return {};
    // The cipher is set without a key first, because the nonce length has to be known before the
    // nonce is passed in.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return {};
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_SIZE, nullptr) != 1) return {};
    if (EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(*nonce)) != 1) return {};
    int len = 0;
    // A null output pointer marks the input as associated data: the tag covers it, but it is not
    // stored in the blob, so the opener must present the same bytes.
    if (!associated.empty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(associated), static_cast<int>(associated.size())) != 1)
        return {};
    std::string out = *nonce;
    // Five plain bytes make 12 + 5 + 16 = 33, with ciphertext from offset 12 and the tag from 17.
    out.resize(NONCE_SIZE + plain.size() + TAG_SIZE);
    auto* cipher = reinterpret_cast<unsigned char*>(out.data()) + NONCE_SIZE;
    int written = 0;
    if (!plain.empty()) {
        if (EVP_EncryptUpdate(ctx.get(), cipher, &len, bytes(plain), static_cast<int>(plain.size())) != 1) return {};
        written = len;
    }
    if (EVP_EncryptFinal_ex(ctx.get(), cipher + written, &len) != 1) return {};
    written += len;
    if (static_cast<size_t>(written) != plain.size()) return {};
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, cipher + written) != 1) return {};
    return out;
}

std::optional<std::string> AesGcm::open(std::string_view key, std::string_view sealed, std::string_view associated) {
    // The length check also keeps the subtraction below from wrapping; a blob of exactly 28 bytes
    // holds an empty text.
    if (key.size() != KEY_SIZE || sealed.size() < NONCE_SIZE + TAG_SIZE) return {};
    const std::string_view nonce = sealed.substr(0, NONCE_SIZE);
    const std::string_view cipher = sealed.substr(NONCE_SIZE, sealed.size() - NONCE_SIZE - TAG_SIZE);
    // Copied because the control call takes a non-const pointer.
    std::string tag(sealed.substr(sealed.size() - TAG_SIZE));
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return {};
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return {};
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, NONCE_SIZE, nullptr) != 1) return {};
    if (EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1) return {};
    int len = 0;
    if (!associated.empty() &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(associated), static_cast<int>(associated.size())) != 1)
        return {};
    std::string plain(cipher.size(), '\0');
    int written = 0;
    if (!cipher.empty()) {
        if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, bytes(cipher),
                              static_cast<int>(cipher.size())) != 1)
            return {};
        written = len;
    }
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) != 1) return {};
    unsigned char tail[16];
    // The tag is checked here, so the decrypted bytes must not leave the function before this
    // succeeds.
    if (EVP_DecryptFinal_ex(ctx.get(), tail, &len) != 1) return {};
    plain.resize(static_cast<size_t>(written));
    return plain;
}

}  // namespace qor
