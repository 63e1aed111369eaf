// Sound: a cheap, copyable handle on shared, immutable sound data. An empty Sound (what a load
// that failed gives) can be played like any other and plays nothing. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound/SoundData.h"

namespace qor {

class Sound {
public:
    Sound() = default;
    explicit Sound(std::shared_ptr<const SoundData> data) : data_(std::move(data)) {}

    bool empty() const { return !data_; }
    explicit operator bool() const { return !empty(); }
    int64_t durationMs() const { return data_ ? data_->durationMs() : 0; }
    std::string name() const { return data_ ? data_->name() : std::string(); }
    const std::shared_ptr<const SoundData>& data() const { return data_; }

private:
    std::shared_ptr<const SoundData> data_;
};

}  // namespace qor
