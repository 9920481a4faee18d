#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The ten currencies. Their numbers are part of the save file and of the inline sprite tags ("<sprite=8>" is
// the diamond), so they never change.
enum class CoinType : std::int32_t {
    Green = 0,
    Yellow = 1,
    Red = 2,
    Purple = 3,
    White = 4,
    Rainbow = 5,
    Sun = 6,
    Earth = 7,
    Diamond = 8,
    Black = 9,
};

inline constexpr std::array<CoinType, 10> allCoinTypes{
    CoinType::Green,   CoinType::Yellow, CoinType::Red,   CoinType::Purple,  CoinType::White,
    CoinType::Rainbow, CoinType::Sun,    CoinType::Earth, CoinType::Diamond, CoinType::Black,
};

std::string_view CoinTypeName(CoinType type);
// The exact, case-sensitive name ("Green"), or the decimal number of a coin type ("0").
std::optional<CoinType> ParseCoinType(std::string_view text);
