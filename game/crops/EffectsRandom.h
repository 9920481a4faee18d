#pragma once

#include <cstdint>

#include "engine/math/Random.h"
#include "game/core/GameContext.h"

// The random source of what only shows (the drift of sale texts), apart from the game's: how many effects a
// player's settings show then changes nothing that the game draws, and a seeded run stays the same whatever
// the settings. Seeded from the run's seed; main loop only.
struct EffectsRandom {
    static constexpr std::uint32_t fixedSeed = 0x5EED0E77;  // until a run gives its seed

    engine::Random random{fixedSeed};

    static engine::Random& Shared() { return GameContext::Current().Get<EffectsRandom>().random; }
};
