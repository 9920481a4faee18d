#include "game/economy/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace Extensions {
namespace {

constexpr std::uint32_t kGroup = 10000;
constexpr std::uint32_t kTwoGroups = kGroup * kGroup;
constexpr std::int64_t kGroupDigits = 4;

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

// The two most significant base-10000 groups of a positive amount, and how many groups it has.
struct Leading {
    std::uint32_t top;  // leading group * 10000 + the next one; the amount itself when it has one group
    std::int64_t groups;
};

Leading LeadingOf(std::uint64_t value) {
    std::int64_t groups = 1;
    for (; value >= kTwoGroups; value /= kGroup) ++groups;
    if (value >= kGroup) ++groups;
    return {static_cast<std::uint32_t>(value), groups};
}

struct CachedPower {
    unsigned long exponent = 0;
    std::uint64_t lastUse = 0;
    mpz_class power;
};
constexpr std::size_t kCachedPowers = 32;

// A fresh slot while there is room, else the least recently used one.
CachedPower& FreeSlot(std::vector<CachedPower>& cache) {
    if (cache.size() < kCachedPowers) {
        cache.reserve(kCachedPowers);
        return cache.emplace_back();
    }
    return *std::min_element(cache.begin(), cache.end(), [](const CachedPower& a, const CachedPower& b) {
        return a.lastUse < b.lastUse;
    });
}

// Powers of ten already computed on this thread, so that no lock sits on the main loop. Only the most
// recently used few are kept: one power at 100,000 digits takes 40 KB, and a screen shows amounts of a
// handful of magnitudes at a time. The reference is valid until the next call on the same thread.
const mpz_class& PowerOfTen(unsigned long exponent) {
    thread_local std::vector<CachedPower> cache;
    thread_local std::uint64_t uses = 0;
    ++uses;

    auto found = std::find_if(cache.begin(), cache.end(),
                              [&](const CachedPower& cached) { return cached.exponent == exponent; });
    if (found != cache.end()) {
        found->lastUse = uses;
        return found->power;
    }
    CachedPower& slot = FreeSlot(cache);
    slot.exponent = exponent;
    slot.lastUse = uses;
    mpz_ui_pow_ui(slot.power.get_mpz_t(), 10, exponent);
    return slot.power;
}

std::int64_t DecimalDigits(std::uint64_t value) {
    std::int64_t digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

// mpz_sizeinbase may count one digit too many. Dropping 10^dropped, with dropped chosen for the smaller
// count, leaves 5 to 9 digits either way; counting those settles the exact length with a single division.
Leading LeadingOf(const mpz_class& value) {
    if (mpz_fits_ulong_p(value.get_mpz_t())) return LeadingOf(std::uint64_t{mpz_get_ui(value.get_mpz_t())});

    const auto sizedDigits = static_cast<std::int64_t>(mpz_sizeinbase(value.get_mpz_t(), 10));
    const std::int64_t fewestGroups = (sizedDigits - 1 + kGroupDigits - 1) / kGroupDigits;
    const std::int64_t dropped = kGroupDigits * (fewestGroups - 2);
    mpz_class rest;
    mpz_tdiv_q(rest.get_mpz_t(), value.get_mpz_t(),
               PowerOfTen(static_cast<unsigned long>(dropped)).get_mpz_t());
    const std::uint64_t restValue = mpz_get_ui(rest.get_mpz_t());

    const std::int64_t digits = dropped + DecimalDigits(restValue);
    const std::int64_t groups = (digits + kGroupDigits - 1) / kGroupDigits;
    const bool longer = groups > fewestGroups;
    return {static_cast<std::uint32_t>(longer ? restValue / kGroup : restValue), groups};
}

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
