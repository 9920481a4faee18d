#include "game/economy/CoinType.h"

#include <charconv>

#include "game/core/EnumNames.h"

namespace {
constexpr std::array<std::string_view, 10> coinNames{"Green",   "Yellow", "Red",   "Purple",  "White",
                                                     "Rainbow", "Sun",    "Earth", "Diamond", "Black"};
}

std::string_view CoinTypeName(CoinType type) {
    return EnumName(coinNames, static_cast<std::int32_t>(type));
}

std::optional<CoinType> ParseCoinType(std::string_view text) {
    if (auto named = ParseEnumName<CoinType>(coinNames, text)) return named;
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number < 0 || number >= static_cast<int>(coinNames.size())) return std::nullopt;
    return static_cast<CoinType>(number);
}
