#pragma once

#include <vector>

#include "app/CommandLine.h"
#include "app/TimedOutputs.h"

namespace engine {
class DrawSystem;
class TtfFont;
}  // namespace engine

// The files a run writes of what it draws: the draw list as JSON at the quit (--dump-draw), and PNG
// screenshots at the asked times and at the quit (--screenshot, --screenshot-at). Screenshots need the font.
std::vector<TimedOutputs> DrawOutputs(const CommandLine& commandLine, engine::DrawSystem& drawing,
                                      engine::TtfFont* font, float frameTime);
