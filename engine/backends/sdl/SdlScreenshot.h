#pragma once

#include <filesystem>
#include <string>

#include "engine/draw/DrawList.h"

namespace engine {

class TtfFont;

// Draws the list with SDL's software renderer onto a surface of the screen's size and writes it as a PNG:
// the same list and font give the same bytes on every run. False, with an error logged, when the file cannot
// be written.
bool SaveScreenshot(const DrawList& list, TtfFont* font, const std::filesystem::path& file);

}  // namespace engine
