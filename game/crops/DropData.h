#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/BigInteger.h"
#include "engine/tasks/GuardedCache.h"
#include "engine/tasks/Task.h"
#include "game/crops/DropDataDef.h"
#include "game/crops/EventStore.h"
#include "game/crops/ModStore.h"
#include "game/economy/CoinType.h"

// One crop kind of the run: its three own stores, the modifier stores that act on it, and its drop
// accumulator, which the game manager runs every frame. Made once per run from its catalogue definition,
// which it keeps, so it outlives reloads of the game scene.
class DropData {
public:
    const DropDataDef& def;  // the designer fields; outlives the crop kind
    std::unique_ptr<ModStore>
        dropAmountShop;  // made from the definition's; while locked, the crop does not drop
    std::unique_ptr<ModStore> dropChanceShop;
    std::unique_ptr<ModStore> priceShop;

    // Filled by the modifier stores' targeting at every start of the game scene.
    std::vector<ModStore*> AmountMods;
    std::vector<ModStore*> SpeedMods;
    std::vector<ModStore*> PriceMods;
    std::vector<ModStore*> GiantChanceMods;
    std::vector<ModStore*> GiantPriceMods;
    std::vector<EventStore*> EventStores;

    float count = 0;  // drop accumulator; not saved, kept across restarts of the game scene

    explicit DropData(const DropDataDef& def);
    DropData(const DropData&) = delete;
    DropData& operator=(const DropData&) = delete;

    const std::string& ID() const { return def.id; }

    // Empty modifier lists and caches.
    void InitializeMods();
    // Puts a modifier store into the list of its type and follows its level.
    void AddMods(ModStore* modStore);
    void OnUpdateMods(std::int64_t level);

    // Plants per drop: the base yield and the yield modifiers, at most 100. Not cached.
    float Amount() const;
    // Drops per second relative to dropTime: 1 plus the speed modifiers, at most 10. Cached.
    float DropCount();
    // The price of a normal plant. Cached; safe to read from a worker (sales compute it there).
    engine::BigInteger Price();
    // The price of a giant plant: the price times 100 times the giant price modifiers.
    engine::BigInteger GiantPrice();
    // The chance that a plant is giant: the sum of the giant chance modifiers, no upper bound. Cached.
    float GiantChance();
    // Half the expected sale value of `timeSecond` seconds of drops, added to the coin's temporaryAmount.
    void CalculateOfflineEarning(int timeSecond);
    // The same for `boostedSeconds` at the prices of the price boost `boost` at level 1 followed by
    // `plainSeconds` at its level 0, whatever its level now. Summed before the fixed point is taken out, so
    // that a second moved from the plain part to the boosted one never pays less.
    void CalculateOfflineEarning(int boostedSeconds, int plainSeconds, const Store& boost);
    // Advances the accumulator by `time` seconds and drops once when it reaches dropTime.
    void DropCalculate(float time);
    void Drop();
    // A drop of `amount` plants that are all giant (the showers of event stores).
    void DropGiant(int amount);
    // The sale of one plant: the price is computed and credited on workers, then on the main loop the sold
    // count, the floating text and, for a giant, the event stores at the plant's position when the sale
    // began. The plant may be gone by then (a scene reload): the sale still completes, without its text.
    engine::Task<> Sell(engine::Handle<engine::GameObject> plant, bool isGiant);

private:
    void CountSale(const engine::BigInteger& amount) const;
    void EmptyCaches();
    // A store whose level is taken as given in place of its own.
    struct AssumedLevel {
        const Store* store = nullptr;
        std::int64_t level = 0;
    };
    engine::BigInteger ComputePrice() const;
    engine::BigInteger ComputePrice(AssumedLevel assumed) const;
    engine::BigInteger GiantPriceOf(const engine::BigInteger& price);
    engine::BigInteger OfflineEarningPerSecond(const engine::BigInteger& price);
    void AddOfflineEarning(engine::BigInteger total) const;
    bool IsDropping() const;

    std::optional<float> dropCountCache;
    std::optional<float> giantChanceCache;
    // Filled by sales on workers and emptied by level changes on the main loop.
    engine::GuardedCache<engine::BigInteger> priceCache;
};
