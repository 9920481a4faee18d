#pragma once

#include <filesystem>

#include "app/CommandLine.h"
#include "game/core/Catalogue.h"

// Runs the game scene without a window for the asked seconds of game time at 60 frames per second, or until
// SIGINT or SIGTERM, then quits the way an application quits (the work under way ends, the game saves), and
// prints a summary (also as JSON with --report). With no seconds only the start-up runs: the summary reports
// the loaded save and nothing is saved. Returns the exit code (ExitCodes.h). `dataFolder` holds the sprites
// and sounds.
int RunHeadless(const CommandLine& commandLine, Catalogue& catalogue,
                const std::filesystem::path& dataFolder);
