#pragma once

#include "app/CommandLine.h"
#include "app/PlayInputs.h"

namespace engine {
class TtfFont;
}

// Plays the game in a desktop window of the --window size until it is closed (or for --seconds of game time,
// or until SIGINT or SIGTERM), then quits the way an application quits: the work under way ends and the game
// saves. Real time paces the frames. Texts are drawn and measured with `font`. A script's steps become the
// window's own input events; its network and closeAd steps act on the simulated ad network of the inputs'
// ad settings. An ad is a timed wait here too: the full-screen overlay is still to come. Returns the exit
// code (ExitCodes.h): 2 with one line on stderr when no window can be opened.
int RunWindow(const CommandLine& commandLine, const PlayInputs& inputs, engine::TtfFont& font);
