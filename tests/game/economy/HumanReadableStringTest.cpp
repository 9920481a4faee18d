#include "game/economy/NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using engine::BigInteger;
using Extensions::IdleExtension;

// Indexed by the number of groups less two: 10000 has two groups and takes the first unit, 10^72 -
// 1 has eighteen and takes the last. The texts are compared byte for byte, so the space after 極
// counts.
constexpr std::array<std::string_view, 17> kUnits = {
    "万", "億", "兆",  "京",     "垓",     "禾予",   "穣",       "溝",       "澗",
    "正", "載", "極 ", "恒河沙", "阿僧祇", "那由他", "不可思議", "無量大数",
};

// Decimal text rounded half away from zero to two decimals, carrying through the digits as on paper.
std::string RoundToTwoDecimals(std::string text) {
    // The text needs at least three decimals, since the third one decides: 1.005000 has a 5 there,
    // is cut to 1.00 and becomes 1.01.
    const std::size_t point = text.find('.');
    const bool up = text[point + 3] >= '5';
    text.resize(point + 3);
    for (std::size_t i = text.size(); up && i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            return text;
        }
        // A nine becomes zero and the carry moves one digit left, so 1.095 is cut to 1.09 and ends
        // as 1.10.
        text[i] = '0';
    }
    // Rounding up gets here only when every digit was a nine: 9.995 is cut to 9.99, turns into
    // 0.00 and needs the leading 1 to read 10.00.
    return up ? "1" + text : text;
}

// The display form computed the slow, obvious way: every base-10000 group, least significant first.
std::string LiteralSplit(mpz_class value, bool f2) {
    // The value is a copy that the divisions use up: each one stores the quotient back and returns
    // the remainder, so 12345678 gives 5678 and then 1234. Zero and negative values never enter
    // the loop and leave no groups.
    std::vector<unsigned long> groups;
    while (value > 0) groups.push_back(mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), 10000));
    if (groups.empty()) return "0";
    const std::size_t count = groups.size();
    if (count == 1) return std::to_string(groups[0]);

    const unsigned long top = groups[count - 1];
    const unsigned long next = groups[count - 2];
    if (count <= 18) {
        const std::string unit(kUnits[count - 2]);
        if (!f2) return std::to_string(top) + unit;
        char decimals[8];
        // Padding keeps the leading zeros of the group: 10005 has 1 on top and 5 next, printed as
        // 0005, so its decimals are 00. Taking the first two digits truncates, which is why 19999
        // shows 1.99.
        std::snprintf(decimals, sizeof decimals, "%04lu", next);
        return std::to_string(top) + "." + std::string(decimals, 2) + unit;
    }

    // Only the top two groups count. They are scaled so that the value is about x times 10^(4 *
    // count - 1), hence the start of e at -1. For 10^72 there are 19 groups and x is 0.001; three
    // steps up bring e to -4, and 76 - 4 gives 72.
    float x = static_cast<float>(top * 10000 + next) / 10000000.0f;
    long long e = -1;
    while (x < 1.0f) {
        x *= 10.0f;
        e -= 1;
    }
    // Float rounding can push x to 10 before any step: 99999999 has no exact float and becomes
    // 10^8, so x starts at 10, and one step down gives 1.00 with the next exponent.
    while (x >= 10.0f) {
        x /= 10.0f;
        e += 1;
    }
    char sevenDigits[32];
    std::snprintf(sevenDigits, sizeof sevenDigits, "%.6f", static_cast<double>(x));
    return RoundToTwoDecimals(sevenDigits) + "e" + std::to_string(e + 4 * static_cast<long long>(count));
}

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

void ExpectMatchesLiteralSplit(const mpz_class& value, const std::string& label) {
    const BigInteger big(value);
    EXPECT_EQ(IdleExtension::HumanReadableString(big, true), LiteralSplit(value, true)) << label;
    EXPECT_EQ(IdleExtension::HumanReadableString(big, false), LiteralSplit(value, false)) << label;
}

TEST(HumanReadableString, ShowsTheWorkedValues) {
    const struct {
        mpz_class value;
        std::string_view withDecimals;
        std::string_view plain;
    } cases[] = {
        {0, "0", "0"},
        {-5, "0", "0"},
        {-PowerOfTen(100), "0", "0"},
        {1, "1", "1"},
        {9999, "9999", "9999"},
        {10000, "1.00万", "1万"},
        {10005, "1.00万", "1万"},
        {12345, "1.23万", "1万"},
        {19999, "1.99万", "1万"},
        {12345678, "1234.56万", "1234万"},
        {99999999, "9999.99万", "9999万"},
        {123456789, "1.23億", "1億"},
        {mpz_class("314159265358979"), "314.15兆", "314兆"},
        {PowerOfTen(24), "1.00禾予", "1禾予"},
        {PowerOfTen(48), "1.00極 ", "1極 "},
        {PowerOfTen(52) - 1, "9999.99極 ", "9999極 "},
        {PowerOfTen(52), "1.00恒河沙", "1恒河沙"},
        {PowerOfTen(68), "1.00無量大数", "1無量大数"},
        // The last myriad form, then the exponent form, which ignores f2.
        {PowerOfTen(72) - 1, "9999.99無量大数", "9999無量大数"},
        {PowerOfTen(72), "1.00e72", "1.00e72"},
        {12345 * PowerOfTen(71), "1.23e75", "1.23e75"},
        // Rounded on seven significant digits, not on the float itself (1.005f is 1.00499999...).
        {1005 * PowerOfTen(72), "1.01e75", "1.01e75"},
        {1125 * PowerOfTen(72), "1.13e75", "1.13e75"},
        // The float steps carry the mantissa up to 10, and so to the next exponent.
        {999999999 * PowerOfTen(71), "1.00e80", "1.00e80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.get_str());
        const BigInteger value(c.value);
        EXPECT_EQ(IdleExtension::HumanReadableString(value, true), c.withDecimals);
        EXPECT_EQ(IdleExtension::HumanReadableString(value, false), c.plain);
    }
}

// mpz_sizeinbase counts one digit too many for some of these: the place must be exact all the same.
TEST(HumanReadableString, MatchesLiteralSplitNextToPowersOfTen) {
    std::vector<unsigned long> exponents;
    for (unsigned long k = 0; k <= 400; ++k) exponents.push_back(k);
    // The exponents are dense up to 400 and then sparse; 4000 to 4003 put the leading digit at
    // each of the four places in its group.
    for (unsigned long k : {999ul, 1000ul, 4000ul, 4001ul, 4002ul, 4003ul, 10000ul}) exponents.push_back(k);
    for (unsigned long k : exponents) {
        const mpz_class power = PowerOfTen(k);
        ExpectMatchesLiteralSplit(power - 1, "10^" + std::to_string(k) + " - 1");
        ExpectMatchesLiteralSplit(power, "10^" + std::to_string(k));
        ExpectMatchesLiteralSplit(power + 1, "10^" + std::to_string(k) + " + 1");
    }
}

TEST(HumanReadableString, MatchesLiteralSplitNextToPowersOfTwo) {
    for (unsigned long b = 0; b <= 1400; ++b) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 2, b);
        ExpectMatchesLiteralSplit(power - 1, "2^" + std::to_string(b) + " - 1");
        ExpectMatchesLiteralSplit(power, "2^" + std::to_string(b));
    }
}

// Around the switch to the exponent form the mantissa goes through floats, so every leading pattern counts:
// random leading digits, leading nines that carry, and random lengths across the whole range.
TEST(HumanReadableString, MatchesLiteralSplitOnRandomValues) {
    gmp_randclass random(gmp_randinit_mt);
    // The fixed seed repeats the same values on every run, so a failure can be reproduced.
    random.seed(20240611);
    for (int i = 0; i < 3000; ++i) {
        // The range yields 0 to 12, so values have 69 to 81 digits, on both sides of the exponent
        // form, which begins at 73. Adding less than 9 * low to low keeps exactly that length.
        const unsigned long digits = 69 + mpz_class(random.get_z_range(13)).get_ui();
        const mpz_class low = PowerOfTen(digits - 1);
        const mpz_class value = low + random.get_z_range(9 * low);
        ExpectMatchesLiteralSplit(value, value.get_str());
    }
    for (unsigned long nines = 1; nines <= 12; ++nines) {
        for (unsigned long digits = 70; digits <= 81; ++digits) {
            // A run of nines followed by zeros, such as 999 * 10^70 for three nines in 73 digits.
            const mpz_class value = (PowerOfTen(nines) - 1) * PowerOfTen(digits - nines);
            ExpectMatchesLiteralSplit(value, value.get_str());
        }
    }
    for (int i = 0; i < 3000; ++i) {
        const unsigned long digits = 1 + mpz_class(random.get_z_range(300)).get_ui();
        // Drawn from below 10^digits, so the value may be shorter than that, or even zero.
        const mpz_class value = random.get_z_range(PowerOfTen(digits));
        ExpectMatchesLiteralSplit(value, value.get_str());
    }
}

// Worker threads format too, each with its own powers of ten.
TEST(HumanReadableString, GivesTheSameTextOnEveryThread) {
    std::vector<BigInteger> values;
    std::vector<std::string> expected;
    for (unsigned long k = 0; k <= 300; k += 3) {
        values.emplace_back(PowerOfTen(k) - 1);
        expected.push_back(LiteralSplit(values.back().Raw(), true));
    }
    // Sized before the threads start, so each thread appends to its own element and the outer
    // vector never moves.
    std::vector<std::vector<std::string>> seen(4);
    {
        // Leaving this scope joins the threads, so the texts are read only after the last write.
        std::vector<std::jthread> threads;
        for (auto& texts : seen) {
            threads.emplace_back([&values, &texts] {
                for (int round = 0; round < 3; ++round) {
                    for (const BigInteger& value : values) {
                        texts.push_back(IdleExtension::HumanReadableString(value, true));
                    }
                }
            });
        }
    }
    for (const auto& texts : seen) {
        // Each thread formats the 101 values three times over, so the index wraps: text 101 is
        // compared with the first expected text again.
        for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i], expected[i % expected.size()]);
    }
}

TEST(HumanReadableString, Int32AgreesWithBigInteger) {
    // The smallest int32 has no positive counterpart in its type, so negating it before widening
    // would overflow.
    for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -5, 0, 1, 9999, 10000, 123456789,
                               std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(value);
        for (bool f2 : {true, false}) {
            EXPECT_EQ(IdleExtension::HumanReadableString(value, f2),
                      IdleExtension::HumanReadableString(BigInteger(value), f2));
        }
    }
}

}  // namespace
