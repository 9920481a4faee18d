/*
 * Converts the shared enumerations to text and back. One table per enumeration holds the names in
 * the order of the numeric values, so a value is the index of its own name and both directions
 * read the same table. Two templates do the lookup, and the public functions hand them the
 * matching table. Unknown text gives an empty optional, and a value outside its table gives "?".
 */
#include "game/core/GameTypes.h"

#include <charconv>

namespace {

// The position is the enumerator's number, Green at 0 up to Black at 9. Swapping two entries still
// compiles but changes what both parsing and naming return.
constexpr std::array<std::string_view, 10> coinNames{"Green",   "Yellow", "Red",   "Purple",  "White",
                                                     "Rainbow", "Sun",    "Earth", "Diamond", "Black"};
constexpr std::array<std::string_view, 4> ascensionNames{"Default", "Sun", "Earth", "Achieved"};
constexpr std::array<std::string_view, 3> calculateNames{"Add", "AddRatio", "Multi"};
constexpr std::array<std::string_view, 5> adNames{"Default", "Daily", "Diamond", "IdleReward", "Price"};
constexpr std::array<std::string_view, 3> storeTypeNames{"Level", "Once", "Any"};

template <typename Enum, std::size_t Count>
std::optional<Enum> ParseName(const std::array<std::string_view, Count>& names, std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <std::size_t Count>
std::string_view NameOf(const std::array<std::string_view, Count>& names, std::int32_t value) {
    // An enum can hold a number without an enumerator, for example 12 cast to CoinType; that
    // yields "?" instead of a read past the table.
    if (value < 0 || static_cast<std::size_t>(value) >= Count) return "?";
    return names[value];
}

}  // namespace

std::string_view CoinTypeName(CoinType type) {
    return NameOf(coinNames, static_cast<std::int32_t>(type));
}

std::optional<CoinType> ParseCoinType(std::string_view text) {
    if (auto named = ParseName<CoinType>(coinNames, text)) return named;
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end is checked too: "8" gives
    // Diamond, while "8x" and empty text are refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (number < 0 || number >= static_cast<int>(coinNames.size())) return std::nullopt;
    return static_cast<CoinType>(number);
}

std::string_view AscensionTypeName(AscensionType type) {
    return NameOf(ascensionNames, static_cast<std::int32_t>(type));
}
std::optional<AscensionType> ParseAscensionType(std::string_view name) {
    return ParseName<AscensionType>(ascensionNames, name);
}
std::string_view CalculateTypeName(CalculateType type) {
    return NameOf(calculateNames, static_cast<std::int32_t>(type));
}
std::optional<CalculateType> ParseCalculateType(std::string_view name) {
    return ParseName<CalculateType>(calculateNames, name);
}
std::string_view StoreTypeName(StoreType type) {
    return NameOf(storeTypeNames, static_cast<std::int32_t>(type));
}
std::optional<StoreType> ParseStoreType(std::string_view name) {
    return ParseName<StoreType>(storeTypeNames, name);
}

std::string_view AdTypeName(AdType type) {
    return NameOf(adNames, static_cast<std::int32_t>(type));
}

std::optional<AdType> ParseAdType(std::string_view name) {
    return ParseName<AdType>(adNames, name);
}
