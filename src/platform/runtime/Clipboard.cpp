/*
 * Stores text in a process-local string and, while SDL video is up, on the desktop clipboard too;
 * reads prefer the desktop's text and fall back to the local string.
 */
#include "platform/runtime/Clipboard.h"

#include <SDL.h>

namespace vindel::platform::runtime {

namespace {

std::string& localClipboard() {
    static std::string text;
    return text;
}

bool useSystem() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void Clipboard::setText(std::string_view text) {
    localClipboard() = std::string(text);
    if (useSystem()) SDL_SetClipboardText(localClipboard().c_str());
}

std::string Clipboard::text() {
    if (!useSystem()) return localClipboard();
    char* raw = SDL_GetClipboardText();
    if (raw == nullptr) return localClipboard();
    std::string out = raw;
    // SDL allocated the text, so SDL has to free it.
    SDL_free(raw);
    return out;
}

bool Clipboard::hasText() { return !text().empty(); }

void Clipboard::clear() { setText({}); }

}  // namespace vindel::platform::runtime
