#include <fmt/core.h>

#include <string>

#include "app/Display.h"
#include "app/FontScreenshots.h"
#include "app/GameFont.h"
#include "app/HeadlessRun.h"
#include "app/WindowRun.h"

bool Display::CanPlay(const CommandLine&) {
    return true;
}

// What a person sees needs the font; a headless run that draws nothing measures without one.
std::optional<Display> Display::Open(const CommandLine& commandLine) {
    Display display;
    if (commandLine.headless && !commandLine.screenshot) return display;
    std::string problem;
    display.font = OpenGameFont(problem);
    if (display.font) return display;
    fmt::print(stderr, "idlefarm: {}\n", problem);
    return std::nullopt;
}

int Display::Play(const CommandLine& commandLine, PlayInputs& inputs) const {
    if (commandLine.headless)
        return RunHeadless(commandLine, inputs, font.get(), FontScreenshots(font.get()));
    return RunWindow(commandLine, inputs, *font);
}
