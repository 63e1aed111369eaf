// FrameSampler: the pixels of a renderer's last frame, every step-th in each direction, and the
// same of a tree drawn by a renderer with nothing kept, to compare a kept or partly redrawn frame
// with a fresh one.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

inline std::vector<uint32_t> sampled(const qor::Renderer& r, int step = 3) {
    std::vector<uint32_t> px;
    for (int y = 0; y < r.height(); y += step)
        for (int x = 0; x < r.width(); x += step) px.push_back(r.pixelAt(x, y));
    return px;
}

inline std::vector<uint32_t> drawnAfresh(qor::Stage& stage, int width = 100, int height = 100, int step = 3) {
    qor::Renderer other{width, height};
    other.render(stage, true);
    return sampled(other, step);
}
