#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

// The game's screen shown whole in a window of another shape: scaled by the largest factor that fits,
// centred, with bars on the two sides that are left over. Window pixels have their origin at the top left, y
// down, as windowing systems count them; screen pixels at the bottom left, y up.
struct Letterbox {
    Letterbox(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    float scale = 1;  // window pixels per screen pixel
    Vector2 offset;   // the window pixel of the picture's top-left corner
    int screenWidth;
    int screenHeight;

    // The screen point under the centre of a window pixel; none in a bar.
    std::optional<Vector2> ToScreen(Vector2 windowPixel) const;
    Vector2 ToWindow(Vector2 screenPixel) const;
    // A screen rectangle in window pixels: its top-left corner and size.
    ScreenRect ToWindow(const ScreenRect& rect) const;
    // Where the picture is in the window, top-left corner and size.
    ScreenRect Picture() const;
};

}  // namespace engine
