#pragma once

#include "app/CommandLine.h"

// Runs the game without a window for the asked seconds of game time at 60 frames per second, then quits the
// way an application quits, and prints what ran. Returns the exit code.
int RunHeadless(const CommandLine& commandLine);
