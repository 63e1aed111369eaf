/*
 * Checks which pictures BitmapData decodes and how it turns the others down. The header is read
 * first and its size and structure are held against limits before decoding starts; a refusal shows
 * as an empty bitmap and one log line. Made-up headers drive the refusals, small real pictures the
 * accepting side, and special files the reading from disk. Under AddressSanitizer a malloc hook
 * also records the largest block requested, which shows whether a refusal came before the pixel
 * buffer.
 */
#include "platform/display/BitmapData.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "unit/platform/content/ContentTestSupport.h"
#include "unit/platform/display/HostilePictures.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The two conditions are nested because a preprocessor without __has_feature cannot parse a call
// to it, even behind &&.
#define QOR_TEST_ALLOCATION_HOOK 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

using qor::BitmapData;
using Format = qor::BitmapData::PictureFormat;

namespace {

// The largest single allocation seen since the last reset (tracked under ASan only).
std::atomic<size_t> largestAllocation{0};

#ifdef QOR_TEST_ALLOCATION_HOOK
// Raises the recorded maximum without a lock, as several threads may allocate at once. A failed
// exchange reloads seen, so the loop ends as soon as another thread has stored something as large.
// It runs inside malloc and must not allocate itself.
void onMalloc(const volatile void*, size_t size) {
    size_t seen = largestAllocation.load(std::memory_order_relaxed);
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}
void onFree(const volatile void*) {}
const bool hookInstalled = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
#endif

// A view without a copy: the string must outlive it and stay unchanged.
std::span<const uint8_t> span(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

std::string jpegOf(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xFF3366CC);
    std::string out;
    // A memory stream cannot grow, so the buffer must hold the whole encoded file; 1 MiB is ample
    // for the few hundred pixels used here.
    std::vector<char> buffer(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    // The 0 keeps rw open after saving, so its position can still be read as the encoded length.
    // On failure out stays empty, which the caller checks.
    if (IMG_SaveJPG_RW(surface, rw, 0, 90) == 0) out.assign(buffer.data(), size_t(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace

TEST(BitmapData, HostilePictureHeadersAreRefusedBeforeAnyLargeAllocation) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The reason tells which check refused the picture: 4097x1 fails on the length of a side,
    // while 2048x2049 has sides within range and fails on its pixel total.
    const std::vector<Case> cases = {
        {"png-rgba-60000x60000", hostile::png(60000, 60000), "60000x60000"},
        {"png-interlaced-1bit-60000x40000", hostile::png(60000, 40000, 1, 0, true, 4500), "60000x40000"},
        {"png-16bit-4097x1", hostile::png(4097, 1, 16, 6), "on a side"},
        {"png-palette-2048x2049", hostile::png(2048, 2049, 8, 3), "a picture may have"},
        {"png-width-2147483648", hostile::png(0x80000000u, 1), "on a side"},
        {"png-0x0", hostile::png(0, 0), "no size"},
        {"png-cut-inside-ihdr", hostile::png(60000, 60000).substr(0, 20), "no size"},
        // The decoder would read this chunk past the end, and loop there.
        {"png-12x5-chunk-past-the-end", hostile::pngWithRunawayChunk(), "run past the end"},
        {"png-12x5-without-end-chunk", hostile::png(12, 5).substr(0, hostile::png(12, 5).size() - 12), "run past the end"},
        {"jpeg-baseline-60000x60000", hostile::jpeg(60000, 60000), "60000x60000"},
        {"jpeg-progressive-65535x65535-after-comment", hostile::jpeg(65535, 65535, 0xC2, 800), "65535x65535"},
        {"jpeg-cut-before-frame", hostile::jpeg(60000, 60000).substr(0, 40), "no size"},
        // Every scan is a pass over the whole picture.
        {"jpeg-progressive-2048x2048-65-scans", hostile::jpeg(2048, 2048, 0xC2, 0, 65), "65 scans"},
        {"jpeg-stray-byte-before-frame", [] {
             std::string j = hostile::jpeg(60000, 60000);
             // The extra byte sits ahead of the frame header. The reader then reports no size
             // instead of skipping on to the 60000x60000 behind it.
             j.insert(20, 1, '\x00');
             return j;
         }(), "no size"},
        {"bmp-60000x60000", hostile::bmp(60000, 60000), "not a PNG or JPEG"},
        {"bmp-top-down-60000x-60000", hostile::bmp(60000, -60000), "not a PNG or JPEG"},
        {"gif-65535x65535", hostile::gif(65535, 65535), "not a PNG or JPEG"},
        {"svg-60000x60000", hostile::svg(60000, 60000), "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        contenttest::LogCapture log;
        // Reset after the case's bytes were built, so their own allocation does not count.
        largestAllocation = 0;
        auto bitmap = BitmapData::fromBytes(span(c.bytes), c.what);
        // A refused picture is an empty bitmap, not a null pointer.
        ASSERT_TRUE(bitmap) << c.what;
        EXPECT_TRUE(bitmap->empty()) << c.what;
        EXPECT_EQ(log.count({c.what, "did not decode", c.reason}), 1u) << c.what;
        EXPECT_EQ(log.lines.size(), 1u) << c.what;
        // At 4 bytes a pixel, 60000x60000 would ask for 14.4 GB. Without the hook the value stays
        // 0 and this check holds trivially.
        EXPECT_LT(largestAllocation.load(), size_t(1) << 20) << c.what << " allocated a large block";
    }
}

TEST(BitmapData, HeadersOfRealPicturesGiveTheirSizeAndTheyDecode) {
    const std::string png = contenttest::pngBytes(30, 20);
    // Neither side is a multiple of the 8-pixel JPEG block, so a size rounded up to whole blocks
    // would show as 40x24.
    const std::string jpeg = jpegOf(33, 17);
    ASSERT_FALSE(jpeg.empty()) << IMG_GetError();
    struct Case {
        const char* what;
        std::string bytes;
        Format format;
        int w, h;
    };
    for (const Case& c : {Case{"png", png, Format::Png, 30, 20}, Case{"jpeg", jpeg, Format::Jpeg, 33, 17}}) {
        const auto header = BitmapData::readHeader(span(c.bytes));
        EXPECT_EQ(header.format, c.format) << c.what;
        EXPECT_EQ(header.width, c.w) << c.what;
        EXPECT_EQ(header.height, c.h) << c.what;
        // An empty text means the header is accepted.
        EXPECT_TRUE(BitmapData::refusalOf(header).empty()) << c.what;
        auto bitmap = BitmapData::fromBytes(span(c.bytes), c.what);
        EXPECT_EQ(bitmap->width(), c.w) << c.what;
        EXPECT_EQ(bitmap->height(), c.h) << c.what;
    }
}

TEST(BitmapData, SideAndPixelLimitsAtTheirEdges) {
    struct Case {
        int64_t w, h;
        bool accepted;
    };
    // A side may reach 4096, and the total 4,194,304 pixels, which is both 4096x1024 and
    // 2048x2048. 4096x1025 breaks only the total, 4097x1 only the side, and a zero side is
    // refused.
    const std::vector<Case> cases = {
        {640, 960, true},   {4096, 1024, true},  {1024, 4096, true}, {2048, 2048, true}, {4097, 1, false},
        {1, 4097, false},   {2048, 2049, false}, {4096, 1025, false}, {0, 5, false},      {5, 0, false},
    };
    for (const Case& c : cases) {
        const std::string refusal = BitmapData::refusalOf({Format::Png, c.w, c.h, true, 0});
        EXPECT_EQ(refusal.empty(), c.accepted) << c.w << "x" << c.h << ": " << refusal;
    }
}

TEST(BitmapData, FromFileReadsNeitherAFifoNorADevice) {
    contenttest::TempDir dir("bitmap-files");
    const std::string fifo = dir.str() + "/pipe.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The link has a picture's name but leads to a device, so the check must judge the target.
    // /dev/zero has no end, and a read up to the end would not finish.
    std::filesystem::create_symlink("/dev/zero", dir.path / "zero.png");
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.str() + "/zero.png"}) {
        contenttest::LogCapture log;
        // Opening a FIFO without a writer would block here for ever.
        EXPECT_TRUE(BitmapData::fromFile(path)->empty()) << path;
        EXPECT_EQ(log.count({path, "not a regular file"}), 1u) << path;
    }
}
