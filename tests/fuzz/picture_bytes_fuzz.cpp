// Arbitrary bytes as a picture: decoding never crashes, never takes more memory than the size
// limits allow, and gives either an empty bitmap or one of the size its header declares.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 65536) return 0;
    static bool quiet = [] {
        qor::Log::setSink([](qor::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    std::span<const uint8_t> bytes(data, size);
    const auto header = qor::BitmapData::readHeader(bytes);
    const bool refused = !qor::BitmapData::refusalOf(header).empty();
    auto bitmap = qor::BitmapData::fromBytes(bytes, "fuzz");
    if (!bitmap) __builtin_trap();
    if (bitmap->empty()) return 0;
    if (refused) __builtin_trap();
    if (bitmap->width() != header.width || bitmap->height() != header.height) __builtin_trap();
    if (int64_t(bitmap->width()) * bitmap->height() > qor::BitmapData::MAX_DECODED_PIXELS) __builtin_trap();
    (void)bitmap->getPixel32(bitmap->width() - 1, bitmap->height() - 1);
    return 0;
}
