#pragma once

#include <cstdint>

#include "engine/context/EngineContext.h"
#include "engine/math/Vector.h"

namespace engine {

// A rectangle in screen pixels, origin at the bottom left of the screen like touches.
struct ScreenRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The left and bottom edges are inside, the right and top ones outside, so tiled rectangles never share
    // a point.
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The part that two rectangles share; zero wide or high where they do not meet.
ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

namespace detail {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    ScreenRect safeArea{0, 0, 1080, 1920};
    std::uint64_t changes = 0;
};
}  // namespace detail

// The size of the screen and the part of it that no notch or rounded corner hides. The platform sets both
// when it starts and whenever the window or the orientation changes; until then it is a portrait phone
// screen of 1080 x 1920 pixels, all of it safe. Main loop only.
class Screen {
public:
    static int width() { return State().width; }
    static int height() { return State().height; }
    static ScreenRect safeArea() { return State().safeArea; }
    // Moves on whenever the size or the safe area becomes another: the engine compares it frame by frame to
    // tell the scene of a rotation or a resized window. Setting the same values again leaves it.
    static std::uint64_t changes() { return State().changes; }

    // A new size makes the whole screen safe; a platform that knows better sets the safe area after it. A
    // size below one pixel counts as one, so that nothing dividing by it ever divides by zero.
    static void SetSize(int width, int height);
    static void SetSafeArea(ScreenRect area);
    static void Reset() { State() = detail::ScreenState{}; }

private:
    static detail::ScreenState& State() { return EngineContext::Current().Get<detail::ScreenState>(); }
};

}  // namespace engine
