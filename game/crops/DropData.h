#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/crops/EventStore.h"
#include "game/crops/ModStore.h"

// One crop kind: its identity and currency, its base values, its three own stores, and the modifier stores
// that act on it. The game manager runs its drop accumulator every frame. A plain record owned by the
// catalogue.
class DropData {
public:
    // Designer fields.
    std::string id;  // also the id of the flag that counts sold plants of this kind
    std::string name;
    CoinType coinType = CoinType::Red;
    std::int64_t basePrice = 0;
    std::vector<std::string> sprites;          // one is picked at random for each plant
    std::unique_ptr<ModStore> dropAmountShop;  // while locked, the crop does not drop
    std::unique_ptr<ModStore> dropChanceShop;
    std::unique_ptr<ModStore> priceShop;
    float baseAmount = 1;  // plants per drop before modifiers
    float dropTime = 1;    // seconds between drops at a drop count of 1

    // Filled by the modifier stores' targeting at every start of the game scene.
    std::vector<ModStore*> AmountMods;
    std::vector<ModStore*> SpeedMods;
    std::vector<ModStore*> PriceMods;
    std::vector<ModStore*> GiantChanceMods;
    std::vector<ModStore*> GiantPriceMods;
    std::vector<EventStore*> EventStores;

    float count = 0;  // drop accumulator; not saved, kept across restarts of the game scene

    const std::string& ID() const { return id; }

    // Empty modifier lists and caches.
    void InitializeMods();
    // Drops per second relative to dropTime: 1 plus the speed modifiers, at most 10. Cached.
    float DropCount();
    // Advances the accumulator by `time` seconds and drops once when it reaches dropTime.
    void DropCalculate(float time);
    void Drop();

private:
    void EmptyCaches();

    std::optional<float> dropCountCache;
};
