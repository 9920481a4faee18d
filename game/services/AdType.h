#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/EnumNames.h"

// A kind of rewarded ad; Default is none.
enum class AdType : std::int32_t { Default = 0, Daily = 1, Diamond = 2, IdleReward = 3, Price = 4 };

inline constexpr std::array<std::string_view, 5> adTypeNames{"Default", "Daily", "Diamond", "IdleReward",
                                                             "Price"};

inline std::string_view AdTypeName(AdType value) {
    return EnumName(adTypeNames, static_cast<std::int32_t>(value));
}

inline std::optional<AdType> ParseAdType(std::string_view name) {
    return ParseEnumName<AdType>(adTypeNames, name);
}
