#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "app/CommandLine.h"
#include "app/TimedOutputs.h"
#include "engine/draw/DrawList.h"

namespace engine {
class DrawSystem;
}  // namespace engine

// Draws a frame's list into a PNG file; false when the file could not be written.
using ScreenshotWriter = std::function<bool(const engine::DrawList& list, const std::filesystem::path& file)>;

// The files a run writes of what it draws: the draw list as JSON at the asked times and at the quit
// (--dump-draw, --dump-draw-at), and PNG screenshots, drawn by `screenshots`, at the asked times and at the
// quit (--screenshot, --screenshot-at).
std::vector<TimedOutputs> DrawOutputs(const CommandLine& commandLine, engine::DrawSystem& drawing,
                                      const ScreenshotWriter& screenshots, float frameTime);
