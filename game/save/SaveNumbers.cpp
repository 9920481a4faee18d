#include "game/save/SaveNumbers.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// A number as its significant digits (no leading or trailing zero; empty for zero) and the power of ten of
// the first one.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// fmt writes the shortest digits that read back, in a notation of its own choosing: either is taken apart.
Decimal ShortestDecimal(float number) {
    const std::string text = fmt::format("{}", number);
    Decimal decimal;
    decimal.negative = text.front() == '-';
    const std::size_t start = decimal.negative ? 1 : 0;
    const std::size_t e = text.find('e');
    const std::string_view mantissa = std::string_view(text).substr(start, e - start);
    int pointExponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    pointExponent += static_cast<int>(point);
    for (char c : mantissa) {
        if (c == '.') continue;
        if (decimal.digits.empty() && c == '0') {
            --pointExponent;
            continue;
        }
        decimal.digits += c;
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    decimal.exponent = pointExponent - 1;
    return decimal;
}

// A whole number longer than its shortest digits is written with its exact digits, as printf's %f writes it
// (and so std::to_chars): 33584488, not 33584490.
std::string FixedText(float number, const Decimal& decimal) {
    const int count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent > count - 1) return fmt::format("{:.0f}", std::abs(number));
    if (decimal.exponent == count - 1) return decimal.digits;
    if (decimal.exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(decimal.exponent) + 1;
        return decimal.digits.substr(0, whole) + "." + decimal.digits.substr(whole);
    }
    return "0." + std::string(-decimal.exponent - 1, '0') + decimal.digits;
}

std::string ScientificText(const Decimal& decimal) {
    std::string text = decimal.digits.substr(0, 1);
    if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
    return text + fmt::format("e{}{:02}", decimal.exponent < 0 ? '-' : '+', std::abs(decimal.exponent));
}

}  // namespace

std::string FloatToText(float number) {
    const Decimal decimal = ShortestDecimal(number);
    const std::string sign = decimal.negative ? "-" : "";
    if (decimal.digits.empty()) return sign + "0";
    std::string fixed = FixedText(number, decimal);
    std::string scientific = ScientificText(decimal);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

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
