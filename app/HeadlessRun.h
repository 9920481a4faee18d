#pragma once

#include "app/CommandLine.h"
#include "app/DrawOutputs.h"
#include "app/PlayInputs.h"

namespace engine {
class TextMeasurer;
}

// Headless frames are this long, 60 a second.
inline constexpr float headlessFrameTime = 1.0f / 60.0f;

// Runs the game scene without a window for the asked seconds of game time at 60 frames per second, or until
// SIGINT or SIGTERM, then quits the way an application quits (the work under way ends, the game saves), and
// prints a summary (also as JSON with --report). With no seconds only the start-up runs: the summary reports
// the loaded save and nothing is saved. The inputs' script drives the input. Returns the exit code
// (ExitCodes.h). Texts are measured with `font` (the game's font, which screenshots need); without one, with
// a fixed advance, the same on every machine. Screenshots are drawn by `screenshots`; a build without them
// passes none. An ad is a timed wait under its overlay; the script's network and closeAd steps act on the
// simulated ad network of the inputs' ad settings. A review is a log line only.
int RunHeadless(const CommandLine& commandLine, PlayInputs& inputs, engine::TextMeasurer* font,
                const ScreenshotWriter& screenshots);
