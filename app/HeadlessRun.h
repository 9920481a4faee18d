#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "game/core/Catalogue.h"
#include "game/scene/InterfaceLayout.h"
#include "game/services/AdSettings.h"

namespace engine {
class TtfFont;
}

// Headless frames are this long, 60 a second.
inline constexpr float headlessFrameTime = 1.0f / 60.0f;

// Runs the game scene without a window for the asked seconds of game time at 60 frames per second, or until
// SIGINT or SIGTERM, then quits the way an application quits (the work under way ends, the game saves), and
// prints a summary (also as JSON with --report). With no seconds only the start-up runs: the summary reports
// the loaded save and nothing is saved. The script's steps drive the input. Returns the exit code
// (ExitCodes.h). `interface` is the checked layout of the game's interface; `dataFolder` holds the sprites
// and sounds. Texts are measured with `font`, which screenshots need; without one, with a fixed advance, the
// same on every machine. An ad is a timed wait under its overlay; the script's network and closeAd steps act
// on the simulated ad network of `ads`. A review is a log line only.
int RunHeadless(const CommandLine& commandLine, const Script& script, Catalogue& catalogue,
                std::shared_ptr<const InterfaceLayout> interface, const AdSettings& ads,
                const std::filesystem::path& dataFolder, engine::TtfFont* font);
