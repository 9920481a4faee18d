#pragma once

#include <gmpxx.h>

#include <cstdint>

namespace Extensions {

inline constexpr std::uint32_t kGroup = 10000;
inline constexpr std::int64_t kGroupDigits = 4;

// The two most significant base-10000 groups of a positive amount, and how many groups it has: all that the
// display forms read of an amount, found exactly whatever its size.
struct Leading {
    std::uint32_t top;  // leading group * 10000 + the next one; the amount itself when it has one group
    std::int64_t groups;
};

Leading LeadingOf(std::uint64_t value);
// Costs about one division of the amount by a power of ten; safe to call from any thread.
Leading LeadingOf(const mpz_class& value);

std::int64_t DecimalDigits(std::uint64_t value);

}  // namespace Extensions
