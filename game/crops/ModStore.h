#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/GameContext.h"
#include "game/crops/CalculateType.h"
#include "game/economy/Store.h"

// A store whose level changes a game value: `target` says what it reaches (crop kinds by "ALL",
// "<coin>Coin", a crop id or a shared part of ids; or "SUN", "EARTH", "TouchRadius"), `modType` which value
// and `calculateType` how it combines with the others.
class ModStore : public Store {
public:
    enum class ModType : std::int32_t {
        DropAmount = 0,
        DropChance = 1,
        Price = 2,
        GiantChance = 3,
        GiantPrice = 4,
        Event = 5,
    };

    std::string target;  // empty: nothing
    ModType modType = ModType::DropAmount;
    CalculateType calculateType = CalculateType::Add;

    const std::string& Target() const { return target; }
    ModType Mod() const { return modType; }
    CalculateType Calculate() const { return calculateType; }

    // Announces the state like any store, then hands itself to what its target selects, in catalogue order.
    void OnLoaded() override;

private:
    template <typename Predicate>
    void TargetCrops(Predicate selects);
};

// The components that take the modifier stores aimed at them rather than at crops, each while it lives: the
// ascension manager those aimed at "SUN" and "EARTH", the touch those aimed at "TouchRadius". A store aimed
// at a component that is not there is taken by nobody.
struct ModTakers {
    std::function<void(ModStore&)> sun;
    std::function<void(ModStore&)> earth;
    std::function<void(ModStore&)> touchRadius;

    static ModTakers& Current() { return GameContext::Current().Get<ModTakers>(); }
};

std::string_view ModTypeName(ModStore::ModType type);
std::optional<ModStore::ModType> ParseModType(std::string_view name);
