/*
 * Reads and writes clipboard text through SDL, with a process-local string that a write updates
 * first and a read falls back on when there is no real video driver or SDL returns null.
 */
#include "platform/window/Clipboard.h"

#include <SDL.h>

namespace qor {

namespace {
std::string& localCopy() {
    static std::string text;
    return text;
}
}  // namespace

std::string Clipboard::getText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() &&
        std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        if (char* t = SDL_GetClipboardText()) {
            std::string out = t;
            // SDL allocated the string, so it goes back through SDL_free once copied.
            SDL_free(t);
            return out;
        }
    }
    return localCopy();
}

void Clipboard::setText(const std::string& text) {
    localCopy() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() &&
        std::string(SDL_GetCurrentVideoDriver()) != "dummy") {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace qor
