#pragma once

#include <cstdint>
#include <string>

#include "engine/math/BigInteger.h"
#include "game/economy/CoinType.h"
#include "game/economy/StoreType.h"
#include "game/progress/AscensionType.h"

// How a store's cost grows: the designer fields that the cost formula reads.
struct CostRule {
    std::int64_t baseCost = 0;       // -999: use bigIntegerBaseCost
    std::string bigIntegerBaseCost;  // decimal text, for bases beyond 64 bits
    float costMultiplier = 0;        // -999: use costMultiplierDouble
    double costMultiplierDouble = 0;

    static constexpr std::int64_t useBigIntegerBase = -999;
    static constexpr float useDoubleMultiplier = -999;

    // The common rule: a 64-bit base cost and a single-precision growth rate.
    static CostRule Growing(std::int64_t baseCost, float costMultiplier) {
        CostRule rule;
        rule.baseCost = baseCost;
        rule.costMultiplier = costMultiplier;
        return rule;
    }

    // The cost of the next level at `level` (never negative); level 10000 or more costs 1.
    engine::BigInteger CostAt(std::int32_t level) const;
};

// Anything bought in levels with one currency, as the designer writes it in the catalogue. Read once at load
// and never changed; the run's Store is made from it and keeps it.
struct StoreDef {
    std::string id;  // also the id of the level flag
    std::string name;
    AscensionType ascensionType = AscensionType::Default;
    StoreType type = StoreType::Level;
    std::string description;
    float valuePerLevel = 0;
    CoinType coinType = CoinType::Red;
    CostRule costRule;
    std::int32_t maxLevel = 1;
    std::string icon;
    std::string unlockFlagID;  // empty: always unlocked
    std::int64_t unlockFlagScore = 0;
    std::int32_t level = 0;  // the level before the first load
    bool unlock = false;     // the kept unlock state of a new run, until the save is read
};
