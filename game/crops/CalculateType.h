#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/EnumNames.h"

// How a modifier store's contribution combines with the others of the same value.
enum class CalculateType : std::int32_t { Add = 0, AddRatio = 1, Multi = 2 };

inline constexpr std::array<std::string_view, 3> calculateTypeNames{"Add", "AddRatio", "Multi"};

inline std::string_view CalculateTypeName(CalculateType value) {
    return EnumName(calculateTypeNames, static_cast<std::int32_t>(value));
}

inline std::optional<CalculateType> ParseCalculateType(std::string_view name) {
    return ParseEnumName<CalculateType>(calculateTypeNames, name);
}
