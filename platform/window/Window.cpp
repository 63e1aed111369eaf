/*
 * Connects an SDL window to a stage and its renderer. Once open has registered the window with the
 * event loop, each pump drains SDL's queue into the stage, lets the renderer draw, and presents if
 * a new frame was drawn or the window lost its picture. Presenting copies only the changed
 * rectangles when the surface still holds the frame just before the current one, and otherwise the
 * whole letterboxed frame. The frame count, the remembered surface and wholeNeeded_ together
 * decide between the two. The stage, the renderer and the loop are borrowed and must outlive the
 * window.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Milestones.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

namespace qor {

namespace {

// Letters come out as capitals whatever the Shift state, so SDLK_a gives 65, and the left and
// right modifier keys share one code.
uint32_t keyCodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return uint32_t('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return uint32_t('0' + (k - SDLK_0));
    switch (k) {
        case SDLK_BACKSPACE:
            return Keyboard::BACKSPACE;
        case SDLK_TAB:
            return Keyboard::TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Keyboard::ENTER;
        case SDLK_ESCAPE:
            return Keyboard::ESCAPE;
        case SDLK_SPACE:
            return Keyboard::SPACE;
        case SDLK_PAGEUP:
            return Keyboard::PAGE_UP;
        case SDLK_PAGEDOWN:
            return Keyboard::PAGE_DOWN;
        case SDLK_END:
            return Keyboard::END;
        case SDLK_HOME:
            return Keyboard::HOME;
        case SDLK_LEFT:
            return Keyboard::LEFT;
        case SDLK_UP:
            return Keyboard::UP;
        case SDLK_RIGHT:
            return Keyboard::RIGHT;
        case SDLK_DOWN:
            return Keyboard::DOWN;
        case SDLK_DELETE:
            return Keyboard::DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Keyboard::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Keyboard::CONTROL;
        default:
            // SDL marks keys without a character with a high bit, which the mask drops: SDLK_F1
            // (0x4000003A) becomes 58.
            return uint32_t(k & 0xFFFF);
    }
}

}  // namespace

// The smaller of the two ratios makes the whole stage fit. A 500 x 1000 stage in a 1000 x 1000
// window has ratios 2 and 1, so it keeps its size and starts at x = 250. A size of zero or less
// gives an empty rectangle.
Rectangle Window::letterbox(double winW, double winH, double stageW, double stageH) {
    if (winW <= 0 || winH <= 0 || stageW <= 0 || stageH <= 0) return {};
    double scale = std::min(winW / stageW, winH / stageH);
    double w = stageW * scale, h = stageH * scale;
    return {(winW - w) / 2, (winH - h) / 2, w, h};
}

// The inverse of letterbox. With a 500 x 1000 stage in a 1000 x 1000 window, x = 250 maps to 0 and
// x = 200 maps to -50, so points on the bars fall outside the stage rather than being clamped. An
// empty box returns the point unchanged.
Point Window::toStage(double wx, double wy, double winW, double winH, double stageW, double stageH) {
    Rectangle box = letterbox(winW, winH, stageW, stageH);
    if (box.isEmpty()) return {wx, wy};
    return {(wx - box.x) * stageW / box.width, (wy - box.y) * stageH / box.height};
}

std::unique_ptr<Window> Window::open(Stage& stage, Renderer& renderer, const std::string& title,
                                     EventLoop* loop) {
    // Frames go from our software surface straight into the window's: no accelerated renderer,
    // which would bring up a GL driver (and its rasteriser threads) only to copy one picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarn("Window: no video device (", SDL_GetError(), "); running headless");
        // No Window exists yet, so its destructor does not run and cannot quit a subsystem that
        // failed to start.
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window(stage, renderer, loop ? loop : &EventLoop::main()));
    int winW = stage.stageWidth(), winH = stage.stageHeight();
    SDL_DisplayMode mode;
    // Limits the height to nine tenths of the desktop and keeps the aspect: a 600 x 1200 stage on
    // a desktop 1000 high gets the scale 0.75 and opens at 450 x 900.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && winH > mode.h * 9 / 10) {
        double scale = mode.h * 0.9 / winH;
        winW = int(winW * scale), winH = int(winH * scale);
    }
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // On this return the destructor frees the window, if there is one, and quits the video
    // subsystem; pumpId_ is still 0, so it leaves the loop alone.
    if (!w->window_ || !SDL_GetWindowSurface(w->window_)) {
        logWarn("Window: cannot create the window or its surface (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    w->wakeEvent_ = SDL_RegisterEvents(1);
    // Brings SDL into line with textInputOn_, which starts false; pump calls SDL only when that
    // flag changes.
    SDL_StopTextInput();
    Window* raw = w.get();
    // The loop holds a plain pointer to the window, which the destructor withdraws through
    // pumpId_.
    w->pumpId_ = w->loop_->addPump([raw] { raw->pump(); });
    w->loop_->setSleeper(raw);
    return w;
}

Window::Window(Stage& stage, Renderer& renderer, EventLoop* loop)
    : stage_(stage), renderer_(renderer), loop_(loop) {
    // Captures the loop rather than this, so the default handler does not depend on the window.
    onClose_ = [loop] { loop->quit(); };
}

Window::~Window() {
    // The loop must let go of the pump and the sleeper before the window they use is destroyed. A
    // zero id means open did not get as far as registering them.
    if (pumpId_) {
        loop_->setSleeper(nullptr);
        loop_->removePump(pumpId_);
    }
    for (auto* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// With a null event SDL leaves what arrived in the queue, so the next pump still finds it.
void Window::wait(int timeoutMs) { SDL_WaitEventTimeout(nullptr, timeoutMs); }

// The pushed event carries no data: its arrival ends wait, and handle then drops it in its default
// case. SDL allows pushing events from other threads.
void Window::wake() {
    // 0 means no event number was requested yet, and -1 is SDL's answer when it has none left.
    if (wakeEvent_ == 0 || wakeEvent_ == uint32_t(-1)) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
}

// SDL reports the mouse in window units, which on a high-density display can differ from the
// surface's pixels. This is why the window size is used here and the surface size in presentWhole.
Point Window::mapPointer(int x, int y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return toStage(x, y, w, h, stage_.stageWidth(), stage_.stageHeight());
}

void Window::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            if (onClose_) onClose_();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Point p = mapPointer(e.button.x, e.button.y);
                stage_.pointerDown(p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                Point p = mapPointer(e.button.x, e.button.y);
                stage_.pointerUp(p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION: {
            Point p = mapPointer(e.motion.x, e.motion.y);
            stage_.pointerMove(p.x, p.y);
            updateCursor(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            // Uses the position the stage already holds, in stage units, so it needs no mapping.
            Point p = stage_.pointerPosition();
            // A flipped wheel reports the opposite sign, so negating it gives one direction for
            // all devices.
            int delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            stage_.wheel(p.x, p.y, delta);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const uint16_t mod = e.key.keysym.mod;
            const SDL_Keycode sym = e.key.keysym.sym;
            // This is the key's own character without modifiers, so Shift with A still gives 97;
            // text as typed arrives through SDL_TEXTINPUT.
            const uint32_t charCode = sym >= 32 && sym < 127 ? uint32_t(sym) : 0;
            // The command key stands for Ctrl where the system uses it for copy and paste.
            const bool ctrl = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
            const bool shift = (mod & KMOD_SHIFT) != 0;
            if (e.type == SDL_KEYDOWN) {
                stage_.keyDown(keyCodeOf(sym), charCode, ctrl, shift);
            } else {
                stage_.keyUp(keyCodeOf(sym), charCode, ctrl, shift);
            }
            break;
        }
        case SDL_TEXTINPUT:
            stage_.textInput(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    stage_.setActive(false);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    stage_.setActive(true);
                    // The window may have lost its pixels, so the next present has to copy
                    // everything even if no new frame is drawn.
                    needPresent_ = wholeNeeded_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    needPresent_ = wholeNeeded_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Climbs from the object under the pointer through its parents until one asks for the hand, so a
// label inside a button still shows it.
void Window::updateCursor(const Point& p) {
    bool hand = false;
    for (DisplayObject* o = stage_.hitTarget(p.x, p.y); o && !hand; o = o->parent()) {
        if (auto* s = dynamic_cast<Sprite*>(o))
            hand = s->buttonMode() && s->useHandCursor();
        else if (auto* b = dynamic_cast<SimpleButton*>(o))
            hand = b->useHandCursor() && b->enabled();
    }
    // Pointer moves come in quick succession, so SDL is called only when the shape changes, and
    // the cursors are made at the first change.
    if (hand == handCursor_) return;
    handCursor_ = hand;
    if (!cursors_[0]) cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!cursors_[1]) cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (cursors_[hand ? 1 : 0]) SDL_SetCursor(cursors_[hand ? 1 : 0]);
}

// Input is handled before rendering so that its effects are in the frame drawn by this same call.
void Window::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    // Typed text goes to a focused input field only.
    auto* field = dynamic_cast<TextField*>(stage_.focus());
    bool wantText = field && field->isInput();
    if (wantText != textInputOn_) {
        textInputOn_ = wantText;
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    renderer_.render(stage_);
    if (renderer_.framesDrawn() != shownFrame_) needPresent_ = true;
    if (needPresent_) present();
}

void Window::present() {
    needPresent_ = false;
    // Only the frame right after the one shown tells which rectangles differ from it.
    const bool nextFrame = renderer_.framesDrawn() == shownFrame_ + 1 && !renderer_.lastFrameFull();
    // Has to follow the comparison above, which needs the old count.
    shownFrame_ = renderer_.framesDrawn();
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) {
        logWarn("Window: no window surface to show the frame on (", SDL_GetError(), ")");
        wholeNeeded_ = true;  // the window missed this frame's changes
        return;
    }
    ++presents_;
    // Our rows are premultiplied ARGB32 of an opaque stage: the same bytes as the window's
    // XRGB or ARGB surface, so the frame can be copied straight across.
    const uint32_t targetFormat = target->format->format;
    const bool sameLayout = targetFormat == SDL_PIXELFORMAT_RGB888 || targetFormat == SDL_PIXELFORMAT_ARGB8888;
    // SDL makes a new surface after a resize, so another pointer or size means the earlier picture
    // is gone and a partial copy would leave gaps.
    const bool sameSurface = target == shownOn_ && target->w == shownOnW_ && target->h == shownOnH_;
    const bool whole = wholeNeeded_ || !sameSurface || !sameLayout || !nextFrame;
    wholeNeeded_ = false;
    shownOn_ = target, shownOnW_ = target->w, shownOnH_ = target->h;
    // presentChanged can also decline, when the surface cannot be locked, and the whole frame is
    // then tried instead.
    if (whole || !presentChanged(target)) presentWhole(target, sameLayout);
    Milestones::mark("frame");
}

// Relies on the geometry left in scaler_ by the last presentWhole; a change of surface size leads
// there first, so the box still fits the target.
bool Window::presentChanged(SDL_Surface* target) {
    std::vector<SDL_Rect> shown;
    for (const Rectangle& r : renderer_.lastFrameRects()) {
        const FrameScaler::Area a = scaler_.reach(r);
        if (!a.empty()) shown.push_back({a.x, a.y, a.w, a.h});
    }
    // None of the changed rectangles reaches a window pixel, so the picture is already right and
    // this does not count as a partial present.
    if (shown.empty()) return true;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    for (const SDL_Rect& a : shown)
        scaler_.copy(renderer_.pixels(), renderer_.stride(), static_cast<uint8_t*>(target->pixels), target->pitch,
                     {a.x, a.y, a.w, a.h});
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), int(shown.size()));
    ++partialPresents_;
    return true;
}

void Window::presentWhole(SDL_Surface* target, bool sameLayout) {
    Rectangle box = letterbox(target->w, target->h, renderer_.width(), renderer_.height());
    SDL_Rect dst{int(box.x), int(box.y), int(box.width), int(box.height)};
    // The bars are painted only when the box leaves some of the surface uncovered, and before the
    // copy so that they cannot hide the frame.
    if (dst.x > 0 || dst.y > 0 || dst.w < target->w || dst.h < target->h)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    // Must come before the copy below, and it also sets the box that later partial presents work
    // in.
    scaler_.setGeometry(renderer_.width(), renderer_.height(), {dst.x, dst.y, dst.w, dst.h});
    if (sameLayout && (!SDL_MUSTLOCK(target) || SDL_LockSurface(target) == 0)) {
        // The one scaler for whole and partial copies, so that they agree pixel for pixel.
        scaler_.copy(renderer_.pixels(), renderer_.stride(), static_cast<uint8_t*>(target->pixels), target->pitch,
                     scaler_.box());
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    } else {
        // Other pixel layouts, or a failed lock, go through SDL's own scaling and conversion. This
        // surface only wraps the renderer's pixels, so freeing it leaves them in place.
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(renderer_.pixels()),
                                                                renderer_.width(), renderer_.height(), 32,
                                                                renderer_.stride(), SDL_PIXELFORMAT_ARGB8888);
        if (!frame) return;
        SDL_BlitScaled(frame, nullptr, target, &dst);
        SDL_FreeSurface(frame);
    }
    SDL_UpdateWindowSurface(window_);
}

}  // namespace qor
