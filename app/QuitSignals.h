#pragma once

// Ctrl-C (SIGINT) and SIGTERM ask the running game to quit the way an application quits, so that it keeps its
// progress: the handler only notes the signal, and the frame loop asks for the quit between two frames. The
// first one also gives both signals back their default action, so a second one ends the program at once.
// A signal that was ignored when the program started (a background job of a script) stays ignored.
namespace quit_signals {

void Install();
// The signal that asked to quit, or 0 when none has come.
int Received();
// "Ctrl-C (SIGINT)" or "SIGTERM", for the log.
const char* Describe(int signal);

}  // namespace quit_signals
