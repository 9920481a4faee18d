#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/platform/Input.h"

struct SDL_Window;

namespace engine {

// A player's input put on SDL's event queue at window pixels (origin top left), as the windowing system
// would: the window platform reads it back with the rest, so a script drives the window the way a person
// does. Main loop only.
namespace sdl_events {

void PushMouseMotion(Vector2 windowPixel);
void PushMouseButton(Vector2 windowPixel, bool down);
void PushKey(Key key, bool down);

enum class WindowChange { FocusLost, FocusGained, Minimised, Restored, Closed };
void PushWindowChange(SDL_Window* window, WindowChange change);

}  // namespace sdl_events
}  // namespace engine
