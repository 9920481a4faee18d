#pragma once

#include <cstdint>
#include <string>

#include "game/core/ActionCall.h"
#include "game/crops/ModStore.h"

// A modifier store that also reacts: `purchased` runs after each single-level purchase that leaves it at
// level 1 or more, and a giant sale of a crop it targets runs the reward-event handler chosen by `eventType`
// (0 GetInterest, 1 DropGiantBerry, any other value DropGiantTurnip).
class EventStore : public ModStore {
public:
    ActionList purchased;
    std::string eventObject;  // the reward-event object whose handler runs; the game has one
    std::int32_t eventType = 0;
};
