/*
 * Scales a frame into a box of a window surface from sampling tables worked out in advance.
 * setGeometry builds one table for the columns and one for the rows; reach uses them to turn a
 * frame rectangle into the box pixels that depend on it, and copy uses them to write pixels.
 * setGeometry must therefore come before either call, and again when the frame size or the box
 * changes. copy shares one scratch row between calls, so two copies on the same object must not
 * overlap in time.
 */
#include "platform/window/FrameScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qor {

namespace {

// a and b mixed, b taking weight/256: two channels at a time in 16-bit lanes. Weight 0 gives
// a exactly. No branch, so that loops over a row vectorise.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    // The two weights add up to 256, so a channel sums to at most 255 * 256 = 65280, which fits
    // its 16-bit lane and cannot carry into the neighbour.
    const uint32_t keep = 256 - weight;
    const uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    // These two channels were shifted down before multiplying, so their results already lie in the
    // right bytes and the mask only drops the fractions.
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
    return rb | ag;
}

// One row of pixels mixed with another, the second taking weight/256 (the same sums as mix).
void mixRows(const uint32_t* a, const uint32_t* b, uint32_t* out, int n, uint32_t weight) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(short(256 - weight)), take = _mm_set1_epi16(short(weight));
    // Four pixels at a time; the plain loop below finishes the remaining zero to three, or the
    // whole row without SSE2.
    for (; i + 4 <= n; i += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), keep),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), take)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), keep),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), take)),
                                          8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = mix(a[i], b[i], weight);
}

// A pixel mixed from a pixel of row and its right neighbour (row holds one pixel to spare).
inline uint32_t mixPair(const uint32_t* row, int first, int second, uint32_t weight) {
#if defined(__SSE2__)
    // At the right edge first and second are the same pixel, so this test fails and the plain mix
    // handles it.
    if (second == first + 1) {
        const __m128i pair = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first)),
                                               _mm_setzero_si128());
        const __m128i weights = _mm_set_epi16(short(weight), short(weight), short(weight), short(weight),
                                              short(256 - weight), short(256 - weight), short(256 - weight),
                                              short(256 - weight));
        const __m128i products = _mm_mullo_epi16(pair, weights);
        // Moving the products down eight bytes puts the second pixel's channels under the first's,
        // so one addition mixes the pair.
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), 8);
        return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    }
#endif
    return mix(row[first], row[second], weight);
}

}  // namespace

// For a frame of 4 and a box of 8, pixel 0 lands at -64 and is clamped to 0, pixel 1 lands at 64
// (frame pixel 0 with 64/256 of pixel 1), and pixel 7 lands at 832, past the last centre, so it
// takes frame pixel 3 alone.
std::vector<FrameScaler::Tap> FrameScaler::taps(int frameLength, int boxLength) {
    std::vector<Tap> out(size_t(std::max(0, boxLength)));
    for (int i = 0; i < boxLength; ++i) {
        // The centre of box pixel i in frame pixels, in 256ths, less half a pixel.
        int64_t pos = (int64_t(2 * i + 1) * frameLength * 256) / (2 * int64_t(boxLength)) - 128;
        pos = std::max<int64_t>(0, pos);
        Tap t;
        t.first = int(pos >> 8);
        t.weight = uint32_t(pos & 255);
        if (t.first >= frameLength - 1) t.first = frameLength - 1, t.weight = 0;
        t.second = std::min(t.first + 1, frameLength - 1);
        out[size_t(i)] = t;
    }
    return out;
}

void FrameScaler::setGeometry(int frameWidth, int frameHeight, const Area& box) {
    if (frameWidth == frameWidth_ && frameHeight == frameHeight_ && box == box_) return;
    frameWidth_ = frameWidth, frameHeight_ = frameHeight, box_ = box;
    cols_ = taps(frameWidth, box.w);
    rows_ = taps(frameHeight, box.h);
}

// Neither first nor last falls as i grows, so the hits form one unbroken run. A tap of weight 0
// does not count its second pixel, since that adds nothing to the result. No hit leaves begin and
// end both 0.
void FrameScaler::reachOf(const std::vector<Tap>& taps, double from, double to, int& begin, int& end) {
    begin = end = 0;
    const int lo = int(std::floor(from)), hi = int(std::ceil(to));
    bool found = false;
    for (int i = 0; i < int(taps.size()); ++i) {
        const Tap& t = taps[size_t(i)];
        const int last = t.weight ? t.second : t.first;
        if (t.first >= hi || last < lo) continue;
        if (!found) begin = i, found = true;
        end = i + 1;
    }
}

FrameScaler::Area FrameScaler::reach(const Rectangle& r) const {
    if (r.isEmpty() || box_.empty()) return {};
    int x0, x1, y0, y1;
    reachOf(cols_, r.x, r.right(), x0, x1);
    reachOf(rows_, r.y, r.bottom(), y0, y1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

void FrameScaler::copy(const uint8_t* frame, int frameStride, uint8_t* target, int targetStride, Area a) const {
    // Clip to the box.
    const int x0 = std::max(a.x, box_.x), y0 = std::max(a.y, box_.y);
    const int x1 = std::min(a.x + a.w, box_.x + box_.w), y1 = std::min(a.y + a.h, box_.y + box_.h);
    if (x1 <= x0 || y1 <= y0 || frameWidth_ <= 0 || frameHeight_ <= 0) return;
    const bool sameSize = box_.w == frameWidth_ && box_.h == frameHeight_;
    // The frame columns the area samples.
    const int c0 = cols_[size_t(x0 - box_.x)].first, c1 = cols_[size_t(x1 - 1 - box_.x)].second + 1;
    row_.resize(size_t(frameWidth_) + 1);
    for (int y = y0; y < y1; ++y) {
        const Tap& rt = rows_[size_t(y - box_.y)];
        auto* out = reinterpret_cast<uint32_t*>(target + size_t(y) * targetStride) + x0;
        const auto* upper = reinterpret_cast<const uint32_t*>(frame + size_t(rt.first) * frameStride);
        // At equal sizes each tap works out as its own index with weight 0, so copying the row
        // gives the same pixels as scaling it.
        if (sameSize) {
            std::memcpy(out, upper + (x0 - box_.x), size_t(x1 - x0) * 4);
            continue;
        }
        // Rows first, then columns: the same order for every area, hence the same pixels.
        const auto* lower = reinterpret_cast<const uint32_t*>(frame + size_t(rt.second) * frameStride);
        uint32_t* row = row_.data();
        mixRows(upper + c0, lower + c0, row + c0, c1 - c0, rt.weight);
        for (int x = x0; x < x1; ++x) {
            const Tap& ct = cols_[size_t(x - box_.x)];
            *out++ = mixPair(row, ct.first, ct.second, ct.weight);
        }
    }
}

}  // namespace qor
