#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/EnumNames.h"

// Carried in the data; no behaviour depends on it.
enum class StoreType : std::int32_t { Level = 0, Once = 1, Any = 2 };

inline constexpr std::array<std::string_view, 3> storeTypeNames{"Level", "Once", "Any"};

inline std::string_view StoreTypeName(StoreType value) {
    return EnumName(storeTypeNames, static_cast<std::int32_t>(value));
}

inline std::optional<StoreType> ParseStoreType(std::string_view name) {
    return ParseEnumName<StoreType>(storeTypeNames, name);
}
