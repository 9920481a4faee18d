#pragma once

#include "app/CommandLine.h"
#include "app/PlayInputs.h"
#include "game/scene/GameSession.h"

// The game session that a play from the command line makes, the same headless and in the window: the inputs'
// data folder, interface and ad settings, and the command line's seed (none: a fresh one each run),
// developer mode, autoplay, services (--ad-failure-rate, --network, --review-fails) and settings.
GameSession::Options SessionOptions(const CommandLine& commandLine, const PlayInputs& inputs);
