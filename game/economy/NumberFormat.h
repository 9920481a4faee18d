#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"

namespace Extensions {

// The short display form of an amount, as balances, prices and rewards are shown to the player.
//
// Below 10^72 the amount is read in Japanese myriads: its leading base-10000 group followed by the unit of
// its place, "1234万" or, with f2, two more digits cut (not rounded) from the next group, "1234.56万". The
// unit "極 " carries a trailing blank. From 10^72 on it is a mantissa with two decimals and a decimal
// exponent, "1.23e75", whatever f2 says. Zero and negative amounts show "0".
//
// Exact for any size: the place of the leading group is never estimated. Costs about one division of the
// amount by a power of ten (a few microseconds at 100,000 digits); safe to call from any thread.
class IdleExtension {
public:
    static std::string HumanReadableString(const engine::BigInteger& value, bool f2);
    static std::string HumanReadableString(std::int32_t value, bool f2);
    // Every unit the display form can show, from 万 up: a font that draws amounts needs all their characters.
    static std::span<const std::string_view> Units();
};

}  // namespace Extensions
