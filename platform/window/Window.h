// Window: the SDL2 desktop window showing the renderer's surface letter-boxed and scaled to fit
// (portrait, resizable). It maps pointer, wheel, key and text input back to stage units, tells
// the stage "deactivate" when minimised or hidden and "activate" when shown again, and redraws
// only after the stage changed. Frames are copied from the software surface into the window's
// own surface (no GPU driver is loaded); after a frame that redrew only some rectangles, only
// the part of the window they reach is copied and shown. Its pump runs on the event loop, and the loop sleeps in
// the window's event queue until input, a timer or a wake-up comes; nothing spins.
// Main thread only (wake() from any thread).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventLoop.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/window/FrameScaler.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;
struct SDL_Cursor;

namespace qor {

class Stage;
class Renderer;

class Window : private EventLoop::Sleeper {
  public:
    // Opens a window for the stage, or returns null (with a log line) when SDL has no video
    // device; callers then run headless.
    static std::unique_ptr<Window> open(Stage& stage, Renderer& renderer, const std::string& title,
                                        EventLoop* loop = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Where the stage shows inside a window of winW x winH (centred, aspect kept).
    static Rectangle letterbox(double winW, double winH, double stageW, double stageH);
    // A window point in stage units.
    static Point toStage(double wx, double wy, double winW, double winH, double stageW, double stageH);

    // Handles pending SDL events and presents a new frame if the stage changed (called by the
    // loop's pump; tests call it directly).
    void pump();
    // Handles one SDL event.
    void handle(const SDL_Event& event);
    // Called when the player closes the window; by default the loop quits.
    void setOnClose(std::function<void()> fn) { onClose_ = std::move(fn); }
    SDL_Window* sdlWindow() const { return window_; }
    // Frames shown so far, and of those the ones that updated only part of the window.
    uint64_t presentCount() const { return presents_; }
    uint64_t partialPresentCount() const { return partialPresents_; }

  private:
    Window(Stage& stage, Renderer& renderer, EventLoop* loop);
    Point mapPointer(int x, int y) const;
    void present();
    // Copies the rectangles of the last frame into the target and shows them; false when the
    // whole frame has to be shown instead.
    bool presentChanged(SDL_Surface* target);
    void presentWhole(SDL_Surface* target, bool sameLayout);
    // The loop's sleep: until an SDL event is pending or timeoutMs passed.
    void wait(int timeoutMs) override;
    void wake() override;
    // A hand over buttons, the arrow elsewhere.
    void updateCursor(const Point& stagePoint);

    Stage& stage_;
    Renderer& renderer_;
    EventLoop* loop_;
    uint64_t pumpId_ = 0;
    SDL_Window* window_ = nullptr;
    uint32_t wakeEvent_ = 0;
    bool textInputOn_ = false;
    bool needPresent_ = true;
    // The window's pixels are not known to hold the last frame shown (first frame, exposed,
    // resized, shown again).
    bool wholeNeeded_ = true;
    SDL_Surface* shownOn_ = nullptr;
    int shownOnW_ = 0, shownOnH_ = 0;
    FrameScaler scaler_;
    // The renderer's frame count when it was last shown: a frame drawn by someone else (a
    // screenshot, the settle recorder) still reaches the window.
    uint64_t shownFrame_ = 0;
    uint64_t presents_ = 0;
    uint64_t partialPresents_ = 0;
    bool handCursor_ = false;
    SDL_Cursor* cursors_[2] = {nullptr, nullptr};
    std::function<void()> onClose_;
};

}  // namespace qor
