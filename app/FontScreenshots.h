#pragma once

#include "app/DrawOutputs.h"
#include "engine/backends/sdl/TtfFont.h"

// Screenshots as the desktop program draws them: SDL's software renderer, with the game's font.
ScreenshotWriter FontScreenshots(engine::TtfFont* font);
