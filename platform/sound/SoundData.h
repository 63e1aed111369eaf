// SoundData: one sound, immutable once made and shared by every player of it
// (std::shared_ptr<const SoundData>). The backend that decoded it keeps its own form of the
// samples in `native`, tagged with the backend so that no other backend mistakes it for its own.
// A sound loaded before the audio output was open holds its checked encoded bytes instead, and
// the output decodes them when it first plays it. Main thread only.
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

    // A sound kept encoded (checked to decode, with its length known) until an output plays it.
    static std::shared_ptr<const SoundData> encoded(std::string name, int64_t durationMs, std::string bytes) {
        auto data = std::make_shared<SoundData>(std::move(name), durationMs, bytes.size());
        data->encoded_ = std::make_shared<const std::string>(std::move(bytes));
        return data;
    }

    const std::string& name() const { return name_; }
    // Length of one pass; 0 when it could not be told.
    int64_t durationMs() const { return durationMs_; }
    // Size of the encoded bytes it was made from.
    size_t byteCount() const { return byteCount_; }
    void* native() const { return native_.get(); }
    const void* backendTag() const { return backendTag_; }
    // The encoded bytes of a sound that no output has decoded; null otherwise.
    const std::shared_ptr<const std::string>& encodedBytes() const { return encoded_; }

private:
    std::string name_;
    int64_t durationMs_;
    size_t byteCount_;
    std::shared_ptr<void> native_;
    const void* backendTag_;
    std::shared_ptr<const std::string> encoded_;
};

}  // namespace qor
