#pragma once

#include <optional>
#include <string>

namespace engine {
class Engine;
}

// What a run of the game, headless or in the window, does between frames and when it ends.

// A signal is heard between frames; the quit it asks for then runs like any other.
void QuitOnSignal(engine::Engine& engine);

// Why the progress of the run is not on the disk, or nothing: the last save attempt failed, or a run that
// played frames (and so saved when it quit) has no save that reached the disk. A run of no frames saves
// nothing by design.
std::optional<std::string> ProgressNotSaved(bool played);

// The exit code of a run that ended: 3 (not saved) wins over 5 (a storm found a broken invariant), which wins
// over 1 (a report or a dump not written).
int RunExitCode(bool saved, bool outputsWritten, bool invariantsHeld = true);

// Ends the program at once, as a killed process ends: no quit, no save, no report, no final dump, no flush;
// what the game has written so far is all there is. Exits with code 4.
[[noreturn]] void EndAsKilled();
