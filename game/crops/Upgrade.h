#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/crops/EventStore.h"
#include "game/crops/ModStore.h"

// Groups the modifier and event stores of one shop entry; no behaviour of its own.
class Upgrade {
public:
    std::string targetID;  // the shop entry it belongs to
    std::vector<std::unique_ptr<ModStore>> mods;
    std::vector<std::unique_ptr<EventStore>> events;

    const std::string& TargetID() const { return targetID; }
};
