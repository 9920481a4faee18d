#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/crops/CalculateType.h"
#include "game/economy/StoreDef.h"

// A store whose level changes a game value, as the designer writes it: `target` says what it reaches (crop
// kinds by "ALL", "<coin>Coin", a crop id or a shared part of ids; or "SUN", "EARTH", "TouchRadius"),
// `modType` which value and `calculateType` how it combines with the others.
struct ModStoreDef : StoreDef {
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
};

std::string_view ModTypeName(ModStoreDef::ModType type);
std::optional<ModStoreDef::ModType> ParseModType(std::string_view name);
