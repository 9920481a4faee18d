// The browser build's program for node has no SDL: no window and no screenshots. It plays headless
// (--headless is required, so that its command lines are the desktop program's), with the same results as
// the desktop program.
#include <fmt/core.h>

#include "app/Display.h"
#include "app/HeadlessRun.h"

bool Display::CanPlay(const CommandLine& commandLine) {
    if (commandLine.headless && !commandLine.screenshot) return true;
    fmt::print(stderr, "idlefarm: this build has no window and no screenshots; play with --headless\n");
    return false;
}

std::optional<Display> Display::Open(const CommandLine&) {
    return Display();
}

int Display::Play(const CommandLine& commandLine, PlayInputs& inputs) const {
    return RunHeadless(commandLine, inputs, nullptr, nullptr);
}
