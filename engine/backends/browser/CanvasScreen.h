#pragma once

#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"

namespace engine {

// The insets of a page's safe area (CSS env(safe-area-inset-*)), in canvas pixels.
struct CanvasInsets {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
};

// The game's screen on a page's canvas: the canvas itself while it is portrait (up to 3:4), else a portrait
// screen of 3:4 letterboxed in it, as on a desktop browser's wide window. The safe area is the part of the
// screen inside the insets, in screen pixels (origin bottom left).
struct CanvasScreen {
    CanvasScreen(int canvasWidth, int canvasHeight, CanvasInsets insets);

    int width = 1;
    int height = 1;
    ScreenRect safeArea;
    Letterbox letterbox;
};

}  // namespace engine
