#pragma once

#include <optional>

#include "engine/services/Clock.h"
#include "game/core/GameContext.h"

// The absence under way, from the moment focus went (the player data's savedTime keeps it, since no save
// moves it meanwhile) to its payment by the scene that sees the return. A return while an ascension replaces
// the scene is kept, so that the next scene pays the time away and not the curtain's.
struct Absence {
    bool unfocused = false;
    std::optional<engine::Clock::TimePoint> returned;

    static Absence& Current() { return GameContext::Current().Get<Absence>(); }
};
