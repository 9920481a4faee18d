// The notations besides the myriad form, declared with it in NumberFormat.h.
#include "game/economy/NumberFormat.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "game/economy/LeadingGroups.h"

namespace Extensions {
namespace {

constexpr std::int64_t kMyriadGroups = 18;   // amounts of more groups always show two decimals
constexpr std::int64_t kShownDigits = 5;     // three before the point at most, then two decimals
constexpr std::int64_t kNamedThousands = 4;  // K, M, B and T
constexpr std::int64_t kLetters = 26;
constexpr std::int64_t kLastShortThousands = kNamedThousands + kLetters * kLetters;  // zz, 10^2040
constexpr std::string_view kThousandNames = "KMBT";

// An amount of at least 10^4 as the other notations read it: its first digits, cut, and its decimal exponent.
struct Digits {
    std::string first;      // the leading five digits
    std::int64_t exponent;  // the amount lies in [10^exponent, 10^(exponent + 1))
};

Digits DigitsOf(Leading leading) {
    const std::int64_t topDigits = DecimalDigits(leading.top);
    std::uint32_t first = leading.top;
    for (std::int64_t extra = topDigits - kShownDigits; extra > 0; --extra) first /= 10;
    return {fmt::format("{}", first), kGroupDigits * (leading.groups - 2) + topDigits - 1};
}

// The mantissa's integer digits, then two cut decimals when asked.
std::string Mantissa(const Digits& digits, std::int64_t integerDigits, bool decimals) {
    const std::string_view first = digits.first;
    if (!decimals) return std::string(first.substr(0, integerDigits));
    return fmt::format("{}.{}", first.substr(0, integerDigits), first.substr(integerDigits, 2));
}

std::string Scientific(const Digits& digits, bool decimals) {
    return fmt::format("{}e{}", Mantissa(digits, 1, decimals), digits.exponent);
}

std::string Engineering(const Digits& digits, bool decimals) {
    const std::int64_t past = digits.exponent % 3;
    return fmt::format("{}e{}", Mantissa(digits, past + 1, decimals), digits.exponent - past);
}

// K, M, B, T, then aa, ab, ... zz for each further power of 1000.
std::string ThousandsName(std::int64_t thousands) {
    if (thousands <= kNamedThousands) return std::string(1, kThousandNames[thousands - 1]);
    const std::int64_t lettered = thousands - kNamedThousands - 1;
    return {static_cast<char>('a' + lettered / kLetters), static_cast<char>('a' + lettered % kLetters)};
}

std::string Short(const Digits& digits, bool decimals) {
    const std::int64_t thousands = digits.exponent / 3;
    if (thousands > kLastShortThousands) return Scientific(digits, decimals);
    return Mantissa(digits, digits.exponent % 3 + 1, decimals) + ThousandsName(thousands);
}

// The myriad form decides how many decimals show, so that a notation changes the unit and never the
// precision.
std::string Text(Leading leading, bool f2, Notation notation) {
    if (leading.groups == 1) return fmt::format("{}", leading.top);
    const Digits digits = DigitsOf(leading);
    const bool decimals = f2 || leading.groups > kMyriadGroups;
    switch (notation) {
        case Notation::Short:
            return Short(digits, decimals);
        case Notation::Scientific:
            return Scientific(digits, decimals);
        case Notation::Engineering:
            return Engineering(digits, decimals);
        case Notation::Myriad:
            break;
    }
    return {};
}

}  // namespace

std::string IdleExtension::Display(const engine::BigInteger& value, bool f2, Notation notation) {
    if (notation == Notation::Myriad) return HumanReadableString(value, f2);
    if (value.Sign() <= 0) return "0";
    return Text(LeadingOf(value.Raw()), f2, notation);
}

std::string IdleExtension::Display(std::int32_t value, bool f2, Notation notation) {
    if (notation == Notation::Myriad) return HumanReadableString(value, f2);
    if (value <= 0) return "0";
    return Text(LeadingOf(static_cast<std::uint64_t>(value)), f2, notation);
}

std::string IdleExtension::Display(const engine::BigInteger& value, bool f2) {
    return Display(value, f2, DisplayNotation());
}

std::string IdleExtension::Display(std::int32_t value, bool f2) {
    return Display(value, f2, DisplayNotation());
}

}  // namespace Extensions
