#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/BigInteger.h"
#include "game/economy/Notation.h"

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

    // The amount in the run's notation, as the player chose it: every amount shown to the player goes
    // through here.
    static std::string Display(const engine::BigInteger& value, bool f2);
    static std::string Display(std::int32_t value, bool f2);
    // The amount in the given notation. Myriad is the form above. The others write the exact digits, cut:
    // short "1.23K" ... "1.23T", then "1.23aa" (10^15) to "1.23zz" (10^2040) and the scientific form past
    // it; scientific "1.23e45"; engineering, whose exponent is a multiple of 3, "123.45e42". Each shows the
    // decimals the myriad form shows (two with f2 from 10^4 on, two from 10^72 on whatever f2 says) and
    // writes amounts below 10^4 as plain integers, zero and negative amounts as "0".
    static std::string Display(const engine::BigInteger& value, bool f2, Notation notation);
    static std::string Display(std::int32_t value, bool f2, Notation notation);
    // Every unit the display form can show, from 万 up: a font that draws amounts needs all their characters.
    static std::span<const std::string_view> Units();
};

}  // namespace Extensions
