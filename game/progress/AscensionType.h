#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/EnumNames.h"

// A prestige layer, or which value of a flag a threshold reads.
enum class AscensionType : std::int32_t { Default = 0, Sun = 1, Earth = 2, Achieved = 3 };

inline constexpr std::array<std::string_view, 4> ascensionTypeNames{"Default", "Sun", "Earth", "Achieved"};

inline std::string_view AscensionTypeName(AscensionType value) {
    return EnumName(ascensionTypeNames, static_cast<std::int32_t>(value));
}

inline std::optional<AscensionType> ParseAscensionType(std::string_view name) {
    return ParseEnumName<AscensionType>(ascensionTypeNames, name);
}
