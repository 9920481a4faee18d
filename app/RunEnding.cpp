#include "app/RunEnding.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/ExitCodes.h"
#include "app/QuitSignals.h"
#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "game/save/SaveManager.h"

void QuitOnSignal(engine::Engine& engine) {
    const int signal = quit_signals::Received();
    // The noted signal is not cleared here, so without the second test each later call would log
    // and quit again.
    if (signal == 0 || engine.IsQuitting()) return;
    engine::Log::Info(fmt::format("{}: the work under way ends, then the game saves and quits",
                                  quit_signals::Describe(signal)));
    engine.Quit();
}

std::optional<std::string> ProgressNotSaved(bool played) {
    // Tested first, so a failure after earlier good saves still counts.
    if (SaveManager::LastSaveFailed()) return "the last save failed";
    if (played && SaveManager::totalSavesWritten() == 0) return "no save reached the disk";
    return std::nullopt;
}

int RunExitCode(bool saved, bool outputsWritten, bool invariantsHeld) {
    if (!saved) return exit_code::progressNotSaved;
    if (!invariantsHeld) return exit_code::invariantViolated;
    return outputsWritten ? exit_code::ok : exit_code::reportNotWritten;
}

// Only stderr hears of it: it is unbuffered, and the data folder must stay as a kill would leave it.
void EndAsKilled() {
    fmt::print(stderr, "idlefarm: ended at once by --kill-at, as a kill would end it\n");
    // Runs no destructors and no atexit handlers, so none of them can write anything more.
    std::_Exit(exit_code::killed);
}
