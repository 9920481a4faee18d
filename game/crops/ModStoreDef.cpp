#include "game/crops/ModStoreDef.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 6> modTypeNames{"DropAmount",  "DropChance", "Price",
                                                       "GiantChance", "GiantPrice", "Event"};

}  // namespace

std::string_view ModTypeName(ModStoreDef::ModType type) {
    auto index = static_cast<std::size_t>(type);
    return index < modTypeNames.size() ? modTypeNames[index] : "?";
}

std::optional<ModStoreDef::ModType> ParseModType(std::string_view name) {
    for (std::size_t i = 0; i < modTypeNames.size(); ++i) {
        if (modTypeNames[i] == name) return static_cast<ModStoreDef::ModType>(i);
    }
    return std::nullopt;
}
