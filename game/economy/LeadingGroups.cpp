#include "game/economy/LeadingGroups.h"

#include <algorithm>
#include <vector>

namespace Extensions {
namespace {

constexpr std::uint32_t kTwoGroups = kGroup * kGroup;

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

}  // namespace

Leading LeadingOf(std::uint64_t value) {
    std::int64_t groups = 1;
    for (; value >= kTwoGroups; value /= kGroup) ++groups;
    if (value >= kGroup) ++groups;
    return {static_cast<std::uint32_t>(value), groups};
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

}  // namespace Extensions
