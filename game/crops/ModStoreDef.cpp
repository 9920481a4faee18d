#include "game/crops/ModStoreDef.h"

#include <array>

#include "game/core/EnumNames.h"

namespace {

constexpr std::array<std::string_view, 6> modTypeNames{"DropAmount",  "DropChance", "Price",
                                                       "GiantChance", "GiantPrice", "Event"};

}  // namespace

std::string_view ModTypeName(ModStoreDef::ModType type) {
    return EnumName(modTypeNames, static_cast<std::int32_t>(type));
}

std::optional<ModStoreDef::ModType> ParseModType(std::string_view name) {
    return ParseEnumName<ModStoreDef::ModType>(modTypeNames, name);
}
