#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/ActionCall.h"
#include "game/crops/DropDataDef.h"
#include "game/crops/EventStoreDef.h"
#include "game/crops/ModStoreDef.h"
#include "game/crops/UpgradeDef.h"
#include "game/economy/StoreDef.h"
#include "game/progress/Achievement.h"

// The catalogue of everything the economy is made of, as definitions. The game reads it and never writes
// it; list order is meaningful (registration, drops and targeting follow it). The run's crop kinds, stores
// and upgrade groups are made from it once (RunRecords) and keep their state across reloads of the game
// scene there.
class GameData {
public:
    std::vector<DropDataDef> dropDatas;
    std::vector<StoreDef> shops;
    std::vector<ModStoreDef> mods;
    std::vector<std::unique_ptr<Achievement>> achievements;
    ActionList defaultReward;          // not read at run time
    std::vector<std::int64_t> amount;  // not read at run time
    std::vector<UpgradeDef> upgrades;
    std::vector<EventStoreDef> eventStores;  // not read at run time: event stores come through upgrades
};
