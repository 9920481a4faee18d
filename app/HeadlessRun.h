#pragma once

#include <filesystem>

#include "app/CommandLine.h"
#include "game/core/Catalogue.h"

// Runs the game scene without a window for the asked seconds of game time at 60 frames per second, then quits
// the way an application quits, and prints a summary (also as JSON with --report). Returns the exit code.
// `dataFolder` holds the sprites and sounds.
int RunHeadless(const CommandLine& commandLine, Catalogue& catalogue,
                const std::filesystem::path& dataFolder);
