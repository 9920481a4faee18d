#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/ActionCall.h"
#include "game/crops/DropData.h"
#include "game/crops/EventStore.h"
#include "game/crops/ModStore.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Store.h"
#include "game/progress/Achievement.h"

// The catalogue of everything the economy is made of. The game reads it and never writes it; list order is
// meaningful (registration, drops and targeting follow it). Its stores keep their run-time state across
// reloads of the game scene because they live here.
class GameData {
public:
    std::vector<std::unique_ptr<DropData>> dropDatas;
    std::vector<std::unique_ptr<Store>> shops;
    std::vector<std::unique_ptr<ModStore>> mods;
    std::vector<std::unique_ptr<Achievement>> achievements;
    ActionList defaultReward;          // not read at run time
    std::vector<std::int64_t> amount;  // not read at run time
    std::vector<std::unique_ptr<Upgrade>> upgrades;
    std::vector<std::unique_ptr<EventStore>>
        eventStores;  // not read at run time: event stores come through upgrades

    // Every store that is not one of a crop kind's own three, in the order they are registered: the shops,
    // the modifiers, then every upgrade group's modifiers and after them every group's event stores.
    std::vector<Store*> ShopStores() const;
    // Every store: each crop kind's amount, chance and price stores in catalogue order, then ShopStores.
    std::vector<Store*> EveryStore() const;
};
