#include "engine/backends/browser/CanvasScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The widest portrait the game is laid out for; a wider canvas shows a screen of this shape.
constexpr float widestAspect = 3.0f / 4.0f;

int PortraitWidth(int canvasWidth, int canvasHeight) {
    const float widest = static_cast<float>(canvasHeight) * widestAspect;
    if (static_cast<float>(canvasWidth) <= widest) return canvasWidth;
    return std::max(static_cast<int>(std::lround(widest)), 1);
}

}  // namespace

CanvasScreen::CanvasScreen(int canvasWidth, int canvasHeight, CanvasInsets insets)
    : width(PortraitWidth(std::max(canvasWidth, 1), std::max(canvasHeight, 1))),
      height(std::max(canvasHeight, 1)),
      letterbox(width, height, std::max(canvasWidth, 1), std::max(canvasHeight, 1)) {
    // The insets are the canvas's, in window pixels (y down); on a letterboxed screen the bars take their
    // share.
    const ScreenRect picture = letterbox.Picture();
    const ScreenRect inside{static_cast<float>(insets.left), static_cast<float>(insets.top),
                            static_cast<float>(std::max(canvasWidth, 1) - insets.left - insets.right),
                            static_cast<float>(std::max(canvasHeight, 1) - insets.top - insets.bottom)};
    const ScreenRect safe = Intersection(picture, inside);
    const float belowSafe = picture.y + picture.height - (safe.y + safe.height);
    safeArea = {(safe.x - picture.x) / letterbox.scale, belowSafe / letterbox.scale,
                safe.width / letterbox.scale, safe.height / letterbox.scale};
}

}  // namespace engine
