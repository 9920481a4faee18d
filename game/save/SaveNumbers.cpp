#include "game/save/SaveNumbers.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace save_numbers {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberCharacter(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Just past the string that opens at `start`: escapes are skipped, so an escaped quote does not close it.
std::size_t StringEnd(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
    return i + 1;
}

// Clears the exponent digits of the number in [start, end) when its digits before the exponent are all 0.
void ClearExponentOfZero(std::string& text, std::size_t start, std::size_t end) {
    const std::size_t exponent = text.find_first_of("eE", start);
    if (exponent >= end) return;
    for (std::size_t i = start; i < exponent; ++i) {
        if (IsDigit(text[i]) && text[i] != '0') return;
    }
    for (std::size_t i = exponent + 1; i < end; ++i) {
        if (IsDigit(text[i])) text[i] = '0';
    }
}

}  // namespace

std::optional<std::int32_t> Int32FromText(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> FloatFromText(std::string_view text) {
    float value = 0;
    const auto result = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    constexpr float largest = std::numeric_limits<float>::max();
    if (std::isinf(value)) return std::signbit(value) ? -largest : largest;
    return value;
}

std::string WithZeroExponentsCleared(std::string_view text) {
    std::string cleared(text);
    std::size_t i = 0;
    while (i < cleared.size()) {
        if (cleared[i] == '"') {
            i = StringEnd(cleared, i);
            continue;
        }
        // Outside strings, a minus or a digit can only start a number.
        if (cleared[i] != '-' && !IsDigit(cleared[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < cleared.size() && IsNumberCharacter(cleared[end])) ++end;
        ClearExponentOfZero(cleared, i, end);
        i = end;
    }
    return cleared;
}

}  // namespace save_numbers
