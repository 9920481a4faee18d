#pragma once

#include <cstdint>

#include "game/core/GameContext.h"

// How many levels a tap on a store row buys, chosen on the shop screens and shared by all of them for the
// run: 1, 10, 100, or as many as the balance pays for (max). It is not saved: a new run starts at 1.
struct BuyAmount {
    static constexpr std::int32_t max = 0;

    std::int32_t levels = 1;

    static BuyAmount& Current() { return GameContext::Current().Get<BuyAmount>(); }
};
