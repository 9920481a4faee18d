#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/crops/EventStore.h"
#include "game/crops/ModStore.h"
#include "game/crops/UpgradeDef.h"

// The run's modifier and event stores of one shop entry, made once per run from its definition, which it
// keeps; no behaviour of its own.
class Upgrade {
public:
    const UpgradeDef& def;  // the designer fields; outlives the group
    std::vector<std::unique_ptr<ModStore>> mods;
    std::vector<std::unique_ptr<EventStore>> events;

    explicit Upgrade(const UpgradeDef& def);
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    const std::string& TargetID() const { return def.targetID; }
};
