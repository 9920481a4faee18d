#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/PlayInputs.h"

namespace engine {
class TtfFont;
}

// What the program shows a person, the one part in which its two builds differ, chosen when linking: the
// desktop program (DisplaySdl.cpp) plays in a window too and draws texts and screenshots with the game's
// font through SDL; the browser build's program for node (DisplayNone.cpp) has no SDL, so it plays headless
// only, without screenshots, measuring texts with a fixed advance.
class Display {
public:
    // Whether this build can play as the command line asks; when it cannot, the reason is on stderr.
    static bool CanPlay(const CommandLine& commandLine);
    // What the play needs: the game's font for a window or a screenshot. Nothing, with the reason on stderr,
    // when it cannot be opened.
    static std::optional<Display> Open(const CommandLine& commandLine);

    // Plays headless or in the window, as asked, and returns the exit code (ExitCodes.h).
    int Play(const CommandLine& commandLine, PlayInputs& inputs) const;

private:
    std::shared_ptr<engine::TtfFont> font;  // none: a headless run that draws nothing measures without one
};
