#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The small enumerations that the whole game shares. Their numbers are part of the save file and of the
// inline sprite tags ("<sprite=8>" is the diamond), so they never change.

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

// A prestige layer, or which value of a flag a threshold reads.
enum class AscensionType : std::int32_t { Default = 0, Sun = 1, Earth = 2, Achieved = 3 };

// How a modifier store's contribution combines with the others of the same value.
enum class CalculateType : std::int32_t { Add = 0, AddRatio = 1, Multi = 2 };

// A kind of rewarded ad; Default is none.
enum class AdType : std::int32_t { Default = 0, Daily = 1, Diamond = 2, IdleReward = 3, Price = 4 };

// Carried in the data; no behaviour depends on it.
enum class StoreType : std::int32_t { Level = 0, Once = 1, Any = 2 };

inline constexpr std::array<CoinType, 10> allCoinTypes{
    CoinType::Green,   CoinType::Yellow, CoinType::Red,   CoinType::Purple,  CoinType::White,
    CoinType::Rainbow, CoinType::Sun,    CoinType::Earth, CoinType::Diamond, CoinType::Black,
};

std::string_view CoinTypeName(CoinType type);
// The exact, case-sensitive name ("Green"), or the decimal number of a coin type ("0").
std::optional<CoinType> ParseCoinType(std::string_view text);

std::string_view AscensionTypeName(AscensionType type);
std::optional<AscensionType> ParseAscensionType(std::string_view name);
std::string_view CalculateTypeName(CalculateType type);
std::optional<CalculateType> ParseCalculateType(std::string_view name);
std::string_view AdTypeName(AdType type);
std::optional<AdType> ParseAdType(std::string_view name);
std::string_view StoreTypeName(StoreType type);
std::optional<StoreType> ParseStoreType(std::string_view name);
