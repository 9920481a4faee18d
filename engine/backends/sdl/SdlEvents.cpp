#include "engine/backends/sdl/SdlEvents.h"

#include <SDL.h>

#include <cmath>

namespace engine::sdl_events {

namespace {

SDL_Keycode CodeOf(Key key) {
    switch (key) {
        case Key::Escape:
            return SDLK_ESCAPE;
        case Key::Space:
            return SDLK_SPACE;
        case Key::Return:
            return SDLK_RETURN;
        default:
            return SDLK_a + (static_cast<int>(key) - static_cast<int>(Key::A));
    }
}

SDL_WindowEventID EventOf(WindowChange change) {
    switch (change) {
        case WindowChange::FocusLost:
            return SDL_WINDOWEVENT_FOCUS_LOST;
        case WindowChange::FocusGained:
            return SDL_WINDOWEVENT_FOCUS_GAINED;
        case WindowChange::Minimised:
            return SDL_WINDOWEVENT_MINIMIZED;
        case WindowChange::Restored:
            return SDL_WINDOWEVENT_RESTORED;
        case WindowChange::Closed:
            return SDL_WINDOWEVENT_CLOSE;
    }
    return SDL_WINDOWEVENT_NONE;
}

int Pixel(float coordinate) {
    return static_cast<int>(std::floor(coordinate));
}

}  // namespace

void PushMouseMotion(Vector2 windowPixel) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = Pixel(windowPixel.x);
    event.motion.y = Pixel(windowPixel.y);
    SDL_PushEvent(&event);
}

void PushMouseButton(Vector2 windowPixel, bool down) {
    PushMouseMotion(windowPixel);
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = Pixel(windowPixel.x);
    event.button.y = Pixel(windowPixel.y);
    SDL_PushEvent(&event);
}

void PushKey(Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = CodeOf(key);
    SDL_PushEvent(&event);
}

void PushWindowChange(SDL_Window* window, WindowChange change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = EventOf(change);
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

}  // namespace engine::sdl_events
