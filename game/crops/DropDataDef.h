#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/crops/ModStoreDef.h"
#include "game/economy/CoinType.h"

// One crop kind as the designer writes it: its identity and currency, its base values and its three own
// stores. Read once at load and never changed; the run's DropData is made from it and keeps it.
struct DropDataDef {
    std::string id;  // also the id of the flag that counts sold plants of this kind
    std::string name;
    CoinType coinType = CoinType::Red;
    std::int64_t basePrice = 0;
    std::vector<std::string> sprites;  // one is picked at random for each plant
    ModStoreDef dropAmountShop;        // while locked, the crop does not drop
    ModStoreDef dropChanceShop;
    ModStoreDef priceShop;
    float baseAmount = 1;  // plants per drop before modifiers
    float dropTime = 1;    // seconds between drops at a drop count of 1
};
