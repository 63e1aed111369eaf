// SoundData: one decoded sound, immutable once made and shared by every player of it
// (std::shared_ptr<const SoundData>). The backend that decoded it keeps its own form of the
// samples in `native`, tagged with the backend so that no other backend mistakes it for its own.
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace qor {

class SoundData {
public:
    SoundData(std::string name, int64_t durationMs, size_t byteCount, std::shared_ptr<void> native = nullptr,
              const void* backendTag = nullptr)
        : name_(std::move(name)),
          durationMs_(durationMs),
          byteCount_(byteCount),
          native_(std::move(native)),
          backendTag_(backendTag) {}

    const std::string& name() const { return name_; }
    // Length of one pass; 0 when it could not be told.
    int64_t durationMs() const { return durationMs_; }
    // Size of the encoded bytes it was made from.
    size_t byteCount() const { return byteCount_; }
    void* native() const { return native_.get(); }
    const void* backendTag() const { return backendTag_; }

private:
    std::string name_;
    int64_t durationMs_;
    size_t byteCount_;
    std::shared_ptr<void> native_;
    const void* backendTag_;
};

}  // namespace qor
