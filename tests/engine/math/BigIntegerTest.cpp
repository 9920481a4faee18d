/*
 * Checks the big integer against decimal strings and built-in integers: parsing, conversion,
 * arithmetic, comparison and printing. Compile-time assertions come first and rule out silent
 * mixing with floating point. Values beyond long long come from decimal text through Big, or from
 * powers, and are compared as text or as big integers, as no built-in type could hold them. Edge
 * cases recur throughout: zero and its sign, the two ends of long long, and a number of 5,000
 * digits.
 */
#include "engine/math/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace engine {
namespace {

// A fraction must never be dropped without FromDouble/FromFloat.
template <typename T>
concept Adds = requires(BigInteger a, T t) {
    // Only has to compile; it is never evaluated. That lets the assertions below state that an
    // operator must not exist, which an ordinary test could not do.
    a + t;
};
template <typename T>
concept Compares = requires(BigInteger a, T t) {
    // The concept holds only if both expressions compile for the type.
    a < t;
    a == t;
};
// This one rules out the implicit conversion; the next, being about construction, rules out an
// explicit one as well.
static_assert(!std::is_convertible_v<double, BigInteger>);
static_assert(!std::is_constructible_v<BigInteger, float>);
static_assert(Adds<int> && !Adds<double> && !Adds<float>);
static_assert(Compares<long long> && !Compares<double> && !Compares<float>);

// For literals known to be valid: value() throws on text that Parse rejects, so a mistyped number
// fails the test instead of passing as zero.
BigInteger Big(std::string_view text) {
    return BigInteger::Parse(text).value();
}

// 5,000 digits, none of them leading zeros.
std::string LongDecimal() {
    std::string text;
    // Repeats the digits 1 to 9, so there is no zero anywhere and a lost or swapped block of
    // digits shows. The sum is an int and needs the cast back.
    for (int i = 0; i < 5000; ++i) text += static_cast<char>('1' + i % 9);
    return text;
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "-" + a temporary string in optimised builds.
std::string NegativeLongDecimal() {
    std::string text = "-";
    text += LongDecimal();
    return text;
}

TEST(BigIntegerParse, RejectsAnythingButStrictDecimal) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the length, so a NUL counts as a character instead of ending the text.
    // The literals with a NUL before a digit are split in two because "\03" would be read as one
    // octal escape; the halves join into a single view.
    const std::string_view bad[] = {"",
                                    "-",
                                    "+1",
                                    " 1",
                                    "1 ",
                                    "1a",
                                    "0x10",
                                    "--1",
                                    "1-",
                                    "١",
                                    "1.0",
                                    "1e3",
                                    "\t1",
                                    "1\n",
                                    "12\0"sv
                                    "3",
                                    "\0"sv,
                                    "-\0"sv
                                    "1"};
    for (std::string_view text : bad) {
        // Prints the text quoted and escaped, so that empty input, NUL and control characters can
        // be told apart in a failure.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(BigInteger::Parse(text), std::nullopt);
    }
}

TEST(BigIntegerParse, ReadsDecimalAndWritesItBackCanonically) {
    // Leading zeros are accepted but not written back, and zero has no sign. 9223372036854775808
    // is one more than the largest long long, so it must not pass through that type.
    const struct {
        std::string_view text;
        std::string_view canonical;
    } cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"000", "0"},
        {"007", "7"},
        {"-00120", "-120"},
        {"9223372036854775808", "9223372036854775808"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Big(c.text).ToString(), c.canonical);
    }
}

TEST(BigIntegerParse, HugeNumbersRoundTripAndStayExact) {
    const std::string digits = LongDecimal();
    const BigInteger positive = Big(digits);
    const BigInteger negative = Big("-" + digits);

    EXPECT_EQ(positive.ToString(), digits);
    EXPECT_EQ(negative.ToString(), "-" + digits);
    // Multiplying by 10^3 must append exactly three zeros, which checks the product without a
    // second implementation.
    EXPECT_EQ((positive * BigInteger::Pow10(3)).ToString(), digits + "000");
    EXPECT_EQ((positive + 1 - 1), positive);
    // Equal magnitudes with opposite signs must cancel to a plain zero.
    EXPECT_EQ(positive + negative, 0);
    EXPECT_EQ(positive / positive, 1);
}

TEST(BigInteger, LongLongLimitsConvertBothWays) {
    constexpr long long min = std::numeric_limits<long long>::min();
    constexpr long long max = std::numeric_limits<long long>::max();
    EXPECT_EQ(BigInteger(min).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(max).ToString(), "9223372036854775807");
    // The minimum is the delicate one: its magnitude is one more than the maximum, so it cannot be
    // negated within long long.
    for (long long n : {min, min + 1, -1LL, 0LL, 1LL, max}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(BigInteger(n).FitsLongLong());
        EXPECT_EQ(BigInteger(n).ToLongLong(), n);
    }
}

TEST(BigInteger, ToLongLongSaturatesOutsideItsRange) {
    // The step past the limit is taken on a BigInteger; in long long it would overflow, which is
    // undefined.
    const BigInteger above = BigInteger(std::numeric_limits<long long>::max()) + 1;
    const BigInteger below = BigInteger(std::numeric_limits<long long>::min()) - 1;
    EXPECT_FALSE(above.FitsLongLong());
    EXPECT_FALSE(below.FitsLongLong());
    EXPECT_EQ(above.ToLongLong(), std::numeric_limits<long long>::max());
    EXPECT_EQ(below.ToLongLong(), std::numeric_limits<long long>::min());
    // Saturation depends on the sign and not on how far outside the value lies.
    EXPECT_EQ(Big(NegativeLongDecimal()).ToLongLong(), std::numeric_limits<long long>::min());
}

TEST(BigInteger, SignAndZero) {
    EXPECT_EQ(BigInteger().Sign(), 0);
    EXPECT_TRUE(BigInteger().IsZero());
    EXPECT_TRUE(Big("-0").IsZero());
    EXPECT_EQ(Big(NegativeLongDecimal()).Sign(), -1);
    EXPECT_EQ(BigInteger(3).Sign(), 1);
    // A negative number is not zero: guards against a test that only asks whether the sign is
    // positive.
    EXPECT_FALSE(BigInteger(-3).IsZero());
}

TEST(BigIntegerArithmetic, MixesIntegerOperandsOnEitherSide) {
    // Needs the implicit conversion from int, which integers have and floating-point types do not.
    const BigInteger ten = 10;
    EXPECT_EQ(ten + 5, 15);
    EXPECT_EQ(5 + ten, 15);
    EXPECT_EQ(ten - 13, -3);
    EXPECT_EQ(3 - ten, -7);
    EXPECT_EQ(ten * -4, -40);
    EXPECT_EQ(-4 * ten, -40);
    EXPECT_EQ(100 / ten, 10);
    EXPECT_EQ(-ten, -10);
    // Negating zero must not produce a second, negative zero that compares unequal.
    EXPECT_EQ(-BigInteger(), 0);
    EXPECT_EQ(-(-ten), ten);
}

TEST(BigIntegerArithmetic, TemporariesAndAliasedOperandsGiveTheSameResults) {
    const BigInteger a = Big("123456789012345678901234567890");
    const BigInteger b = Big("-987654321098765432109876543210");
    const BigInteger expected = Big("-121932631137021795226185032733622923332237463801111263526900");

    // The same product from named operands, from a temporary on the left, and then from a chain of
    // temporaries, where an implementation may reuse storage.
    EXPECT_EQ(a * b, expected);
    EXPECT_EQ(BigInteger(a) * b, expected);
    EXPECT_EQ((a + 0) * b + 1 - 1, expected);
    // The operand must not have been changed by any of the products above.
    EXPECT_EQ(a, Big("123456789012345678901234567890"));

    BigInteger self = a;
    // A reference to the very object being assigned, so each operator below reads its right side
    // from the storage it writes to.
    const BigInteger& alias = self;
    self += alias;
    EXPECT_EQ(self, a * 2);
    self *= alias;
    // After the addition self is 2a; multiplied by itself that is 4a². The subtraction then leaves
    // zero.
    EXPECT_EQ(self, a * a * 4);
    self -= alias;
    EXPECT_EQ(self, 0);
}

// For -7 / 2 the quotient is -3 and not -4, which leaves the remainder -1, because -3 x 2 - 1 =
// -7.
TEST(BigIntegerArithmetic, DivisionTruncatesTowardZeroAndRemainderFollowsTheDividend) {
    const struct {
        long long a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {7, -2, -3, 1}, {-7, 2, -3, -1}, {-7, -2, 3, -1},
        {6, 3, 2, 0}, {1, 5, 0, 1},   {-1, 5, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        const BigInteger a = c.a;
        EXPECT_EQ(a / c.b, c.quotient);
        EXPECT_EQ(a % c.b, c.remainder);
        BigInteger q = a;
        q /= c.b;
        BigInteger r = a;
        r %= c.b;
        // The compound operators must satisfy the same identity: quotient times divisor plus
        // remainder restores the dividend.
        EXPECT_EQ(q * c.b + r, a);
    }
}

TEST(BigIntegerArithmetic, DivisionByZeroGivesZeroInsteadOfAborting) {
    // Covers both signs, zero divided by zero and a dividend far beyond long long.
    for (const BigInteger& a : {BigInteger(7), BigInteger(-7), BigInteger(), Big(LongDecimal())}) {
        // The first ten characters are enough to name the case; the last value has 5,000 digits.
        SCOPED_TRACE(a.ToString().substr(0, 10));
        EXPECT_EQ(a / 0, 0);
        EXPECT_EQ(a % 0, 0);
        BigInteger q = a;
        // Here the divisor is a default-constructed BigInteger and not the literal 0, so both ways
        // of writing zero are covered.
        q /= BigInteger();
        EXPECT_EQ(q, 0);
        BigInteger r = a;
        r %= 0;
        EXPECT_EQ(r, 0);
    }
}

TEST(BigIntegerArithmetic, Pow) {
    EXPECT_EQ(BigInteger::Pow(2, 10), 1024);
    // 2^64 no longer fits long long, so it is compared as text.
    EXPECT_EQ(BigInteger::Pow(2, 64).ToString(), "18446744073709551616");
    EXPECT_EQ(BigInteger::Pow(-3, 3), -27);
    EXPECT_EQ(BigInteger::Pow(-3, 4), 81);
    EXPECT_EQ(BigInteger::Pow(7, 0), 1);
    // Zero to the power of zero is defined as 1, as for any other base with exponent 0.
    EXPECT_EQ(BigInteger::Pow(0, 0), 1);
    EXPECT_EQ(BigInteger::Pow(0, 5), 0);
    EXPECT_EQ(BigInteger::Pow10(0), 1);
    EXPECT_EQ(BigInteger::Pow10(30).ToString(), "1" + std::string(30, '0'));
    // 10^n has n + 1 digits. Checking only the length keeps this large case simple.
    EXPECT_EQ(BigInteger::Pow10(100'000).ToString().size(), 100'001u);
}

TEST(BigIntegerCompare, OrdersAgainstBigIntegersAndIntegersInBothOrders) {
    const BigInteger five = 5;
    EXPECT_TRUE(five == 5);
    EXPECT_TRUE(5 == five);
    EXPECT_TRUE(five != 6);
    EXPECT_TRUE(4 < five);
    EXPECT_TRUE(five > -5);
    EXPECT_TRUE(five <= 5 && five >= 5);
    // The two orders of operands must mirror each other: 5 against 6 is less, 6 against 5 greater.
    EXPECT_EQ(five <=> 6, std::strong_ordering::less);
    EXPECT_EQ(6 <=> five, std::strong_ordering::greater);
    EXPECT_EQ(five <=> BigInteger(5), std::strong_ordering::equal);
    EXPECT_LT(BigInteger(-6), five);
}

TEST(BigIntegerCompare, ValuesBeyondLongLongOrderCorrectly) {
    const BigInteger huge = Big(LongDecimal());
    constexpr long long max = std::numeric_limits<long long>::max();
    constexpr long long min = std::numeric_limits<long long>::min();
    EXPECT_GT(huge, max);
    EXPECT_LT(-huge, min);
    EXPECT_TRUE(min < huge);
    // One past the limit is the critical case: a comparison made through ToLongLong would saturate
    // and call the two equal.
    EXPECT_GT(BigInteger(max) + 1, max);
    EXPECT_LT(BigInteger(min) - 1, min);
    // Both have the same magnitude, so only the sign can decide.
    EXPECT_LT(-huge, huge);
    EXPECT_LT(huge, huge + 1);
}

// The long expected number is the exact value of the double nearest to 1e300, which is why it is
// not a one followed by zeros. -0.5 must give "0" without a minus sign.
TEST(BigIntegerConvert, FromDoubleTruncatesTowardZeroAndMapsNonFiniteToZero) {
    const struct {
        double number;
        std::string_view expected;
    } cases[] = {
        {2.9, "2"},
        {-2.9, "-2"},
        {0.5, "0"},
        {-0.5, "0"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {1e300,
         "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137508044786"
         "4043"
         "704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953"
         "2349"
         "70799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(BigInteger::FromDouble(c.number).ToString(), c.expected);
    }
}

TEST(BigIntegerConvert, FromFloatConvertsTheFloatsExactValue) {
    EXPECT_EQ(BigInteger::FromFloat(-7.75f), -7);
    // A float cannot hold 10^20 exactly. The expected digits are those of the nearest float, not
    // of the decimal literal in the source.
    EXPECT_EQ(BigInteger::FromFloat(1e20f).ToString(), "100000002004087734272");
    EXPECT_EQ(BigInteger::FromFloat(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(BigInteger::FromFloat(-std::numeric_limits<float>::infinity()), 0);
}

TEST(BigIntegerConvert, ToDoubleTruncatesAndOverflowsToInfinity) {
    const BigInteger belowPowerOf54 = BigInteger::Pow(2, 54) - 1;  // nearest would round up to 2^54
    // 2^54 - 1 needs 54 bits and a double holds 53, so the lowest bit is dropped: ...983 becomes
    // ...982.
    EXPECT_EQ(belowPowerOf54.ToDouble(), 18014398509481982.0);
    // Truncation goes toward zero, so the negative value loses the same bit and gets no larger in
    // magnitude.
    EXPECT_EQ((-belowPowerOf54).ToDouble(), -18014398509481982.0);
    EXPECT_EQ(BigInteger(-12345).ToDouble(), -12345.0);
    // A value that came from a double has no bits to lose and must return unchanged.
    EXPECT_EQ(BigInteger::FromDouble(1e300).ToDouble(), 1e300);

    const BigInteger limit = BigInteger::Pow(2, 1024);
    // 2^1024 - 1 lies above the largest double but below 2^1024. Truncation brings it down to that
    // maximum, while 2^1024 itself becomes infinity.
    EXPECT_EQ((limit - 1).ToDouble(), std::numeric_limits<double>::max());
    EXPECT_EQ(limit.ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-limit).ToDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(Big(LongDecimal()).ToDouble(), std::numeric_limits<double>::infinity());
}

TEST(BigIntegerPrint, StreamAndFmtWriteDecimal) {
    std::ostringstream out;
    out << BigInteger(-42) << ' ' << BigInteger();
    EXPECT_EQ(out.str(), "-42 0");
    EXPECT_EQ(fmt::format("{}", Big("-123456789012345678901234567890")), "-123456789012345678901234567890");
    // The width applies to the whole number: "42" is padded on the left to six characters, as for
    // a built-in integer.
    EXPECT_EQ(fmt::format("[{:>6}]", BigInteger(42)), "[    42]");
}

}  // namespace
}  // namespace engine
