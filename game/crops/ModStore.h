#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/GameContext.h"
#include "game/crops/CalculateType.h"
#include "game/crops/ModStoreDef.h"
#include "game/economy/Store.h"

// A store whose level changes a game value (see ModStoreDef), made once per run from its definition.
class ModStore : public Store {
public:
    using ModType = ModStoreDef::ModType;

    explicit ModStore(const ModStoreDef& def) : Store(def), def(def) {}

    const ModStoreDef& def;  // the same definition as Store::def, with the modifier's fields

    const std::string& Target() const { return def.target; }
    ModType Mod() const { return def.modType; }
    CalculateType Calculate() const { return def.calculateType; }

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
