#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    // Rectangles apart would give a negative size: spans 0 to 10 and 20 to 30 give 10 - 20 = -10,
    // raised to 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

void Screen::SetSize(int width, int height) {
    detail::ScreenState& state = State();
    const int newWidth = std::max(width, 1);
    const int newHeight = std::max(height, 1);
    const ScreenRect whole{0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight)};
    if (newWidth == state.width && newHeight == state.height && whole == state.safeArea) return;
    state.width = newWidth;
    state.height = newHeight;
    state.safeArea = whole;
    ++state.changes;
}

void Screen::SetSafeArea(ScreenRect area) {
    detail::ScreenState& state = State();
    if (area == state.safeArea) return;
    state.safeArea = area;
    ++state.changes;
}

}  // namespace engine
