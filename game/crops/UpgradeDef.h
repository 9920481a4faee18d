#pragma once

#include <string>
#include <vector>

#include "game/crops/EventStoreDef.h"
#include "game/crops/ModStoreDef.h"

// The modifier and event stores of one shop entry, as the designer groups them.
struct UpgradeDef {
    std::string targetID;  // the shop entry it belongs to
    std::vector<ModStoreDef> mods;
    std::vector<EventStoreDef> events;
};
