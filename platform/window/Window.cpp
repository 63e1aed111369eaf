#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>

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
            return uint32_t(k & 0xFFFF);
    }
}

}  // namespace

Rectangle Window::letterbox(double winW, double winH, double stageW, double stageH) {
    if (winW <= 0 || winH <= 0 || stageW <= 0 || stageH <= 0) return {};
    double scale = std::min(winW / stageW, winH / stageH);
    double w = stageW * scale, h = stageH * scale;
    return {(winW - w) / 2, (winH - h) / 2, w, h};
}

Point Window::toStage(double wx, double wy, double winW, double winH, double stageW, double stageH) {
    Rectangle box = letterbox(winW, winH, stageW, stageH);
    if (box.isEmpty()) return {wx, wy};
    return {(wx - box.x) * stageW / box.width, (wy - box.y) * stageH / box.height};
}

std::unique_ptr<Window> Window::open(Stage& stage, Renderer& renderer, const std::string& title,
                                     EventLoop* loop) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarn("Window: no video device (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window(stage, renderer, loop ? loop : &EventLoop::main()));
    int winW = stage.stageWidth(), winH = stage.stageHeight();
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && winH > mode.h * 9 / 10) {
        double scale = mode.h * 0.9 / winH;
        winW = int(winW * scale), winH = int(winH * scale);
    }
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->window_) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->sdlRenderer_ && w->window_)
        w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (w->sdlRenderer_) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        w->texture_ = SDL_CreateTexture(w->sdlRenderer_, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, renderer.width(), renderer.height());
    }
    if (!w->texture_) {
        logWarn("Window: cannot create the window or its renderer (", SDL_GetError(), "); running headless");
        return nullptr;
    }
    SDL_StopTextInput();
    Window* raw = w.get();
    w->pumpId_ = w->loop_->addPump([raw] { raw->pump(); });
    return w;
}

Window::Window(Stage& stage, Renderer& renderer, EventLoop* loop)
    : stage_(stage), renderer_(renderer), loop_(loop) {
    onClose_ = [loop] { loop->quit(); };
}

Window::~Window() {
    if (pumpId_) loop_->removePump(pumpId_);
    for (auto* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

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
            Point p = stage_.pointerPosition();
            int delta = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            stage_.wheel(p.x, p.y, delta);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const uint16_t mod = e.key.keysym.mod;
            const SDL_Keycode sym = e.key.keysym.sym;
            const uint32_t charCode = sym >= 32 && sym < 127 ? uint32_t(sym) : 0;
            if (e.type == SDL_KEYDOWN) {
                stage_.keyDown(keyCodeOf(sym), charCode, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0);
            } else {
                stage_.keyUp(keyCodeOf(sym), charCode, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0);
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
                    needPresent_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    needPresent_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void Window::updateCursor(const Point& p) {
    bool hand = false;
    for (DisplayObject* o = stage_.hitTarget(p.x, p.y); o && !hand; o = o->parent()) {
        if (auto* s = dynamic_cast<Sprite*>(o))
            hand = s->buttonMode() && s->useHandCursor();
        else if (auto* b = dynamic_cast<SimpleButton*>(o))
            hand = b->useHandCursor() && b->enabled();
    }
    if (hand == handCursor_) return;
    handCursor_ = hand;
    if (!cursors_[0]) cursors_[0] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!cursors_[1]) cursors_[1] = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (cursors_[hand ? 1 : 0]) SDL_SetCursor(cursors_[hand ? 1 : 0]);
}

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
    shownFrame_ = renderer_.framesDrawn();
    ++presents_;
    SDL_UpdateTexture(texture_, nullptr, renderer_.pixels(), renderer_.stride());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &outW, &outH);
    Rectangle box = letterbox(outW, outH, renderer_.width(), renderer_.height());
    SDL_Rect dst{int(box.x), int(box.y), int(box.width), int(box.height)};
    SDL_SetRenderDrawColor(sdlRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(sdlRenderer_);
    SDL_RenderCopy(sdlRenderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(sdlRenderer_);
    Milestones::mark("frame");
}

}  // namespace qor
