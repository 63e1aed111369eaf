// DyamicLoader: a picture loader working from bytes already at hand, carrying the address the
// picture stands for in url; it decodes on the next turn of the loop and raises "complete" with
// the picture in content() (none when the bytes are no picture). Main thread only.
#pragma once
#include <memory>
#include <string>

#include "platform/core/EventLoop.h"
#include "platform/core/EventSource.h"
#include "platform/display/BitmapData.h"

class DyamicLoader : public qor::EventSource {
public:
    static constexpr const char* COMPLETE = "complete";

    std::string url;

    // Decodes the bytes on the next turn; destroying the loader first cancels it.
    void loadBytes(std::string bytes);
    const std::shared_ptr<const qor::BitmapData>& content() const { return content_; }

private:
    std::shared_ptr<const qor::BitmapData> content_;
    qor::ScheduledCall pending_;
};
