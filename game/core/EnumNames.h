#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The designer's names of the small enumerations, read and written by one table each: the value is the
// name's index, as in the save file and the catalogue.

template <std::size_t Count>
std::string_view EnumName(const std::array<std::string_view, Count>& names, std::int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= Count) return "?";
    return names[static_cast<std::size_t>(value)];
}

template <typename Enum, std::size_t Count>
std::optional<Enum> ParseEnumName(const std::array<std::string_view, Count>& names, std::string_view name) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}
