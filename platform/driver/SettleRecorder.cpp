/*
 * Polls the stage every CHECK_MS, renders it, and takes a move of the renderer's framesDrawn() as
 * a change. check() does the timing and the writing, and books its own next run on the loop. When
 * the folder cannot be made, no check is ever booked.
 */
#include "platform/driver/SettleRecorder.h"

#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace qor {

SettleRecorder::SettleRecorder(Stage& stage, Renderer& renderer, EventLoop& loop, std::string folder)
    : stage_(stage), renderer_(renderer), loop_(loop), folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec || !std::filesystem::is_directory(folder_)) {
        logError("SettleRecorder: cannot create the screenshot folder ", folder_, " (", ec.message(),
                 "); pass a writable folder to --screenshot-dir");
        return;
    }
    started_ = true;
    framesSeen_ = renderer_.framesDrawn();
    pending_ = true;  // the first picture once the start has settled
    changedAt_ = firstChangeAt_ = loop_.nowMs();
    next_ = loop_.callLater(CHECK_MS, [this] { check(); });
}

void SettleRecorder::check() {
    const int64_t now = loop_.nowMs();
    renderer_.render(stage_);
    if (renderer_.framesDrawn() != framesSeen_) {
        framesSeen_ = renderer_.framesDrawn();
        // Only the first change since the last picture sets this, so constant change cannot push
        // MAX_WAIT_MS back.
        if (!pending_) firstChangeAt_ = now;
        pending_ = true;
        changedAt_ = now;
    }
    // One change at 0 gives a picture at about 400 ms; changes at every check give one at about
    // 1500.
    if (pending_ && (now - changedAt_ >= SETTLE_MS || now - firstChangeAt_ >= MAX_WAIT_MS)) {
        char name[32];
        // A failed write leaves written_ alone, so the next picture takes the same number.
        std::snprintf(name, sizeof name, "%03d.png", written_ + 1);
        const std::string path = (std::filesystem::path(folder_) / name).string();
        if (renderer_.savePng(path)) {
            ++written_;
            if (onPicture_) onPicture_(path);
        } else {
            logError("SettleRecorder: could not write ", path, "; check the folder");
        }
        pending_ = false;
    }
    next_ = loop_.callLater(CHECK_MS, [this] { check(); });
}

}  // namespace qor
