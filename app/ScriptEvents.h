#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/core/Scene.h"

// A script played in the window: each step becomes SDL events at the window pixels that show its screen
// points, put on SDL's queue before the frame it runs in (frames counted as headless, 60 a second), so the
// window reads them as it reads a player's. A touch is the mouse's button held down; a click is the button
// pressed and released at the centre of the named object's rectangle; a key is pressed for one frame; a
// window step is the window event of that change.
class ScriptEvents {
public:
    ScriptEvents(const Script& script, float frameTime);

    // Pushes the events of `frame`. The problem, when a click names no active object.
    std::optional<std::string> PushBefore(std::int64_t frame, const engine::Scene& scene,
                                          const engine::SdlPlatform& window);

private:
    struct Event {
        enum class Kind { Press, Release, Click, KeyDown, KeyUp, Window };
        std::int64_t frame = 0;
        Kind kind = Kind::Press;
        std::size_t step = 0;
        const ScriptStep* source = nullptr;
    };
    std::optional<std::string> Push(const Event& event, const engine::Scene& scene,
                                    const engine::SdlPlatform& window) const;

    std::vector<Event> events;  // by frame, in the script's order within one
    std::size_t next = 0;
};
