#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameContext.h"
#include "game/economy/NumberFormat.h"

namespace {

using engine::BigInteger;
using Extensions::IdleExtension;

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// The other notations written from the value's decimal text, the way one would on paper: count the digits,
// take the first few.
struct Reference {
    std::vector<std::string> shortNames;  // K, M, B, T, aa ... zz: entry k is 1000^(k + 1)

    Reference() {
        for (const char* name : {"K", "M", "B", "T"}) shortNames.emplace_back(name);
        for (char first = 'a'; first <= 'z'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) shortNames.push_back({first, second});
        }
    }

    std::string Format(const mpz_class& value, bool f2, Notation notation) const {
        if (value <= 0) return "0";
        const std::string digits = value.get_str();
        if (digits.size() <= 4) return digits;
        const std::size_t exponent = digits.size() - 1;
        const bool decimals = f2 || digits.size() > 72;
        const auto mantissa = [&](std::size_t integerDigits) {
            std::string text = digits.substr(0, integerDigits);
            return decimals ? text + "." + digits.substr(integerDigits, 2) : text;
        };
        const std::string scientific = mantissa(1) + "e" + std::to_string(exponent);
        switch (notation) {
            case Notation::Scientific:
                return scientific;
            case Notation::Engineering:
                return mantissa(exponent % 3 + 1) + "e" + std::to_string(exponent - exponent % 3);
            case Notation::Short:
                if (exponent / 3 > shortNames.size()) return scientific;
                return mantissa(exponent % 3 + 1) + shortNames[exponent / 3 - 1];
            case Notation::Myriad:
                break;
        }
        return "";
    }
};

constexpr Notation kOtherNotations[] = {Notation::Short, Notation::Scientific, Notation::Engineering};

void ExpectMatchesReference(const Reference& reference, const mpz_class& value, const std::string& label) {
    const BigInteger big(value);
    for (Notation notation : kOtherNotations) {
        for (bool f2 : {true, false}) {
            EXPECT_EQ(IdleExtension::Display(big, f2, notation), reference.Format(value, f2, notation))
                << label << " " << NotationName(notation) << " f2 " << f2;
        }
    }
}

// The values of the data notes' table and the boundaries of each notation, written out by hand.
TEST(NotationFormat, ShowsTheTabledValues) {
    const struct {
        mpz_class value;
        std::string_view shortForm[2];  // f2 set, then cleared
        std::string_view scientific[2];
        std::string_view engineering[2];
    } cases[] = {
        {0, {"0", "0"}, {"0", "0"}, {"0", "0"}},
        {-5, {"0", "0"}, {"0", "0"}, {"0", "0"}},
        {-PowerOfTen(80), {"0", "0"}, {"0", "0"}, {"0", "0"}},
        {999, {"999", "999"}, {"999", "999"}, {"999", "999"}},
        {1000, {"1000", "1000"}, {"1000", "1000"}, {"1000", "1000"}},
        {9999, {"9999", "9999"}, {"9999", "9999"}, {"9999", "9999"}},
        {10000, {"10.00K", "10K"}, {"1.00e4", "1e4"}, {"10.00e3", "10e3"}},
        // Cut, never rounded.
        {19999, {"19.99K", "19K"}, {"1.99e4", "1e4"}, {"19.99e3", "19e3"}},
        {999999, {"999.99K", "999K"}, {"9.99e5", "9e5"}, {"999.99e3", "999e3"}},
        {1000000, {"1.00M", "1M"}, {"1.00e6", "1e6"}, {"1.00e6", "1e6"}},
        {mpz_class("123456789012"), {"123.45B", "123B"}, {"1.23e11", "1e11"}, {"123.45e9", "123e9"}},
        {PowerOfTen(12), {"1.00T", "1T"}, {"1.00e12", "1e12"}, {"1.00e12", "1e12"}},
        {PowerOfTen(15) - 1, {"999.99T", "999T"}, {"9.99e14", "9e14"}, {"999.99e12", "999e12"}},
        {PowerOfTen(15), {"1.00aa", "1aa"}, {"1.00e15", "1e15"}, {"1.00e15", "1e15"}},
        {PowerOfTen(18), {"1.00ab", "1ab"}, {"1.00e18", "1e18"}, {"1.00e18", "1e18"}},
        {PowerOfTen(93), {"1.00ba", "1.00ba"}, {"1.00e93", "1.00e93"}, {"1.00e93", "1.00e93"}},
        {PowerOfTen(33), {"1.00ag", "1ag"}, {"1.00e33", "1e33"}, {"1.00e33", "1e33"}},
        // From 10^72 on two decimals show whatever f2 says, as in the myriad form.
        {PowerOfTen(72) - 1, {"999.99as", "999as"}, {"9.99e71", "9e71"}, {"999.99e69", "999e69"}},
        {PowerOfTen(72), {"1.00at", "1.00at"}, {"1.00e72", "1.00e72"}, {"1.00e72", "1.00e72"}},
        {PowerOfTen(303), {"1.00ds", "1.00ds"}, {"1.00e303", "1.00e303"}, {"1.00e303", "1.00e303"}},
        {PowerOfTen(2040), {"1.00zz", "1.00zz"}, {"1.00e2040", "1.00e2040"}, {"1.00e2040", "1.00e2040"}},
        {PowerOfTen(2043) - 1,
         {"999.99zz", "999.99zz"},
         {"9.99e2042", "9.99e2042"},
         {"999.99e2040", "999.99e2040"}},
        {PowerOfTen(2043),
         {"1.00e2043", "1.00e2043"},
         {"1.00e2043", "1.00e2043"},
         {"1.00e2043", "1.00e2043"}},
        {PowerOfTen(3003),
         {"1.00e3003", "1.00e3003"},
         {"1.00e3003", "1.00e3003"},
         {"1.00e3003", "1.00e3003"}},
        {12345 * PowerOfTen(99996),
         {"1.23e100000", "1.23e100000"},
         {"1.23e100000", "1.23e100000"},
         {"12.34e99999", "12.34e99999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.get_str().substr(0, 12));
        const BigInteger value(c.value);
        for (int plain = 0; plain < 2; ++plain) {
            const bool f2 = plain == 0;
            EXPECT_EQ(IdleExtension::Display(value, f2, Notation::Short), c.shortForm[plain]);
            EXPECT_EQ(IdleExtension::Display(value, f2, Notation::Scientific), c.scientific[plain]);
            EXPECT_EQ(IdleExtension::Display(value, f2, Notation::Engineering), c.engineering[plain]);
        }
    }
}

// The digit count must be exact next to every power of ten, where mpz_sizeinbase may count one too many,
// and every short name from K to zz must come in its turn.
TEST(NotationFormat, MatchesTheDecimalTextNextToPowersOfTen) {
    const Reference reference;
    std::vector<unsigned long> exponents;
    for (unsigned long k = 0; k <= 2100; ++k) exponents.push_back(k);
    for (unsigned long k : {3003ul, 4000ul, 4001ul, 4002ul, 10000ul}) exponents.push_back(k);
    for (unsigned long k : exponents) {
        const mpz_class power = PowerOfTen(k);
        ExpectMatchesReference(reference, power - 1, "10^" + std::to_string(k) + " - 1");
        ExpectMatchesReference(reference, power, "10^" + std::to_string(k));
        ExpectMatchesReference(reference, 12345 * power + 6789, "12345 * 10^" + std::to_string(k));
    }
}

TEST(NotationFormat, MatchesTheDecimalTextOnRandomValues) {
    const Reference reference;
    gmp_randclass random(gmp_randinit_mt);
    random.seed(20270103);
    for (int i = 0; i < 3000; ++i) {
        const unsigned long digits = 1 + mpz_class(random.get_z_range(2100)).get_ui();
        const mpz_class value = random.get_z_range(PowerOfTen(digits));
        ExpectMatchesReference(reference, value, value.get_str().substr(0, 20));
    }
}

// The myriad notation is the display form itself, the 32-bit amounts read as big ones, and the run's
// notation is the one amounts are shown in.
TEST(NotationFormat, TheRunsNotationPicksTheForm) {
    const GameContext context;
    const std::vector<mpz_class> values = {
        -5, 0, 999, 10000, 123456789, PowerOfTen(75) + 1, PowerOfTen(3003)};
    for (const mpz_class& value : values) {
        const BigInteger big(value);
        for (bool f2 : {true, false}) {
            EXPECT_EQ(IdleExtension::Display(big, f2), IdleExtension::HumanReadableString(big, f2));
            EXPECT_EQ(IdleExtension::Display(big, f2, Notation::Myriad),
                      IdleExtension::HumanReadableString(big, f2));
        }
    }
    for (Notation notation : kOtherNotations) {
        SetDisplayNotation(notation);
        for (const mpz_class& value : values) {
            const BigInteger big(value);
            EXPECT_EQ(IdleExtension::Display(big, true), IdleExtension::Display(big, true, notation));
            EXPECT_EQ(IdleExtension::Display(big, false), IdleExtension::Display(big, false, notation));
        }
        for (std::int32_t value : {std::numeric_limits<std::int32_t>::min(), -5, 0, 9999, 10000, 123456789,
                                   std::numeric_limits<std::int32_t>::max()}) {
            EXPECT_EQ(IdleExtension::Display(value, true),
                      IdleExtension::Display(BigInteger(value), true, notation));
            EXPECT_EQ(IdleExtension::Display(value, false),
                      IdleExtension::Display(BigInteger(value), false, notation));
        }
    }
    EXPECT_EQ(IdleExtension::Display(BigInteger(123456789), true), "123.45e6");
}

}  // namespace
