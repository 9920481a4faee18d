#include "game/economy/NumberFormat.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <string_view>

#include "game/economy/LeadingGroups.h"

namespace Extensions {
namespace {

// The unit of the leading group's place, for amounts of 2 to 18 groups.
constexpr std::array<std::string_view, 17> kUnits = {
    "万",        // 10^4
    "億",        // 10^8
    "兆",        // 10^12
    "京",        // 10^16
    "垓",        // 10^20
    "禾予",      // 10^24
    "穣",        // 10^28
    "溝",        // 10^32
    "澗",        // 10^36
    "正",        // 10^40
    "載",        // 10^44
    "極 ",       // 10^48, shown with its blank
    "恒河沙",    // 10^52
    "阿僧祇",    // 10^56
    "那由他",    // 10^60
    "不可思議",  // 10^64
    "無量大数",  // 10^68
};
constexpr std::int64_t kLastMyriadGroups = kUnits.size() + 1;

std::string MyriadText(Leading leading, bool f2) {
    const std::uint32_t first = leading.top / kGroup;
    const std::string_view unit = kUnits[leading.groups - 2];
    if (!f2) return fmt::format("{}{}", first, unit);
    return fmt::format("{}.{:02}{}", first, leading.top % kGroup / 100, unit);
}

// The mantissa goes through single precision step by step, as the game has always shown it: near 10 the
// float steps carry it over to the next power.
std::string ExponentText(Leading leading) {
    float mantissa = static_cast<float>(leading.top) / 10000000.0f;
    std::int64_t exponent = -1;
    while (mantissa < 1.0f) {
        mantissa *= 10.0f;
        --exponent;
    }
    while (mantissa >= 10.0f) {
        mantissa /= 10.0f;
        ++exponent;
    }
    // The decimals come from the mantissa written to 7 significant digits, then rounded half away from zero:
    // 1.005f is 1.00499999..., yet shows 1.01. Times 10^6 the float is exact in a double (24 + 14 bits), and
    // a tie at the seventh digit never reaches the second decimal.
    const long long sevenDigits = std::llround(static_cast<double>(mantissa) * 1e6);
    const long long hundredths = (sevenDigits + 5000) / 10000;
    return fmt::format("{}.{:02}e{}", hundredths / 100, hundredths % 100,
                       exponent + kGroupDigits * leading.groups);
}

std::string Text(Leading leading, bool f2) {
    if (leading.groups == 1) return fmt::format("{}", leading.top);
    if (leading.groups > kLastMyriadGroups) return ExponentText(leading);
    return MyriadText(leading, f2);
}

}  // namespace

std::span<const std::string_view> IdleExtension::Units() {
    return kUnits;
}

std::string IdleExtension::HumanReadableString(const engine::BigInteger& value, bool f2) {
    if (value.Sign() <= 0) return "0";
    return Text(LeadingOf(value.Raw()), f2);
}

std::string IdleExtension::HumanReadableString(std::int32_t value, bool f2) {
    if (value <= 0) return "0";
    return Text(LeadingOf(static_cast<std::uint64_t>(value)), f2);
}

}  // namespace Extensions
