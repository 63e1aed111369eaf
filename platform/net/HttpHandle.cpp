/*
 * Ties a transfer's life to its handle, reaching the client only through a weak pointer that
 * expires with it.
 */
#include "platform/net/HttpHandle.h"

#include "platform/net/HttpClient.h"

namespace qor {

HttpHandle& HttpHandle::operator=(HttpHandle&& other) noexcept {
    if (this != &other) {
        // Assigning over a handle stops the transfer it held before the other's is taken.
        abort();
        client_ = std::move(other.client_);
        id_ = other.id_;
        other.client_.reset();
        other.id_ = 0;
    }
    return *this;
}

void HttpHandle::abort() {
    if (auto client = client_.lock(); client && id_) (*client)->abort(id_);
    client_.reset();
    id_ = 0;
}

bool HttpHandle::active() const {
    auto client = client_.lock();
    return client && id_ && (*client)->isActive(id_);
}

}  // namespace qor
