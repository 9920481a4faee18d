#pragma once

#include <cstdint>
#include <string>

#include "game/core/ActionCall.h"
#include "game/crops/ModStoreDef.h"

// A modifier store that also reacts, as the designer writes it: `purchased` runs after each single-level
// purchase that leaves it at level 1 or more, and `eventType` chooses the reward-event handler that a giant
// sale of a crop it targets runs (0 GetInterest, 1 DropGiantBerry, any other value DropGiantTurnip).
struct EventStoreDef : ModStoreDef {
    ActionList purchased;
    std::string eventObject;  // the reward-event object whose handler runs; the game has one
    std::int32_t eventType = 0;
};
