// HttpHandle: the caller's RAII hold on one transfer of an HttpClient. Destroying or aborting it
// guarantees that the transfer's callbacks never run afterwards. Move-only; inert once the transfer
// ended or the client is gone. Main thread only.
#pragma once
#include <cstdint>
#include <memory>

namespace qor {

class HttpClient;

class [[nodiscard]] HttpHandle {
public:
    HttpHandle() = default;
    HttpHandle(std::weak_ptr<HttpClient*> client, uint64_t id) : client_(std::move(client)), id_(id) {}
    HttpHandle(HttpHandle&& other) noexcept { *this = std::move(other); }
    HttpHandle& operator=(HttpHandle&& other) noexcept;
    HttpHandle(const HttpHandle&) = delete;
    HttpHandle& operator=(const HttpHandle&) = delete;
    ~HttpHandle() { abort(); }

    // Stops the transfer; no callback of it runs after this, even if its reply already arrived.
    void abort();
    // True while the transfer is in flight (its completion has not been delivered).
    bool active() const;
    uint64_t id() const { return id_; }

private:
    std::weak_ptr<HttpClient*> client_;
    uint64_t id_ = 0;
};

}  // namespace qor
