/*
 * Wraps a GMP integer, adding conversions and guards around the calls that GMP leaves undefined or
 * aborts on. GMP's direct conversions take a long, so a long long that does not fit one travels as
 * an unsigned magnitude with its sign handled apart. Comparisons with built-in integers follow the
 * same split, and the range check of ToLongLong relies on them.
 */
#include "engine/math/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Strict decimal; mpz_set_str alone would also take whitespace.
bool IsDecimal(std::string_view text) {
    // Takes off one minus sign at most, so "--5" fails on its second sign and "-" fails for being
    // empty.
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// long may be narrower than long long (64-bit Windows); such values go through their magnitude.
unsigned long long Magnitude(long long number) {
    unsigned long long bits = static_cast<unsigned long long>(number);
    // Negating in unsigned arithmetic is defined even for the lowest long long, -2^63, whose
    // magnitude 2^63 has no positive long long.
    return number < 0 ? 0 - bits : bits;
}

}  // namespace

BigInteger::BigInteger(long long number) {
    if (std::in_range<long>(number)) {
        value = static_cast<long>(number);
        return;
    }
    unsigned long long magnitude = Magnitude(number);
    // Reads one word in the machine's own byte order. The import knows no sign, hence the negation
    // after it.
    mpz_import(value.get_mpz_t(), 1, 1, sizeof magnitude, 0, 0, &magnitude);
    if (number < 0) mpz_neg(value.get_mpz_t(), value.get_mpz_t());
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    if (!IsDecimal(text)) return std::nullopt;
    BigInteger result;
    // The copy supplies the terminating zero that mpz_set_str needs and a string_view may lack.
    if (mpz_set_str(result.value.get_mpz_t(), std::string(text).c_str(), 10) != 0) return std::nullopt;
    return result;
}

BigInteger BigInteger::FromDouble(double number) {
    // Has to come before mpz_set_d, which cannot represent NaN or an infinity.
    if (!std::isfinite(number)) return {};
    BigInteger result;
    mpz_set_d(result.value.get_mpz_t(), number);
    return result;
}

BigInteger BigInteger::FromFloat(float number) {
    return FromDouble(number);
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned long exponent) {
    BigInteger result;
    mpz_pow_ui(result.value.get_mpz_t(), base.value.get_mpz_t(), exponent);
    return result;
}

BigInteger BigInteger::Pow10(unsigned long exponent) {
    BigInteger result;
    mpz_ui_pow_ui(result.value.get_mpz_t(), 10, exponent);
    return result;
}

std::string BigInteger::ToString() const {
    return value.get_str();
}

double BigInteger::ToDouble() const {
    // mpz_get_d leaves overflow to the platform; every value of up to max_exponent bits truncates to a finite
    // double.
    if (mpz_sizeinbase(value.get_mpz_t(), 2) > std::numeric_limits<double>::max_exponent) {
        // 2^1024 has 1025 bits and ends here, while 2^1024 - 1 has 1024 and truncates to the
        // largest double. The bit count ignores the sign, so Sign() puts it back.
        return Sign() * std::numeric_limits<double>::infinity();
    }
    return mpz_get_d(value.get_mpz_t());
}

bool BigInteger::FitsLongLong() const {
    return *this >= std::numeric_limits<long long>::min() && *this <= std::numeric_limits<long long>::max();
}

long long BigInteger::ToLongLong() const {
    // Besides saturating, this check ensures that the magnitude fits the single word that
    // mpz_export writes below.
    if (!FitsLongLong())
        return Sign() < 0 ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    if (mpz_fits_slong_p(value.get_mpz_t())) return mpz_get_si(value.get_mpz_t());
    unsigned long long magnitude = 0;
    mpz_export(&magnitude, nullptr, 1, sizeof magnitude, 0, 0, value.get_mpz_t());
    // The export drops the sign. Subtracting from 0 in unsigned arithmetic restores it without
    // overflow, even for -2^63.
    return static_cast<long long>(Sign() < 0 ? 0 - magnitude : magnitude);
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value += other.value;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value -= other.value;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value *= other.value;
    return *this;
}

// GMP aborts on a zero divisor; the game must survive a bad ratio instead.
BigInteger& BigInteger::operator/=(const BigInteger& other) {
    if (other.IsZero()) {
        value = 0;
        return *this;
    }
    // Truncation makes -7 / 2 give -3, and the remainder below gives -1, so quotient * divisor +
    // remainder is the dividend again for any divisor but zero.
    mpz_tdiv_q(value.get_mpz_t(), value.get_mpz_t(), other.value.get_mpz_t());
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    if (other.IsZero()) {
        value = 0;
        return *this;
    }
    mpz_tdiv_r(value.get_mpz_t(), value.get_mpz_t(), other.value.get_mpz_t());
    return *this;
}

// `a` is the function's own copy, so the caller's number keeps its sign.
BigInteger operator-(BigInteger a) {
    mpz_neg(a.value.get_mpz_t(), a.value.get_mpz_t());
    return a;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // mpz_cmp promises only the sign of its result, not -1 or 1, so it is compared with 0 to get
    // an ordering.
    return mpz_cmp(a.value.get_mpz_t(), b.value.get_mpz_t()) <=> 0;
}

bool operator==(const BigInteger& a, long long b) {
    return (a <=> b) == 0;
}

std::strong_ordering operator<=>(const BigInteger& a, long long b) {
    // The usual case compares without building a temporary BigInteger; only a value too wide for
    // long needs one.
    if (std::in_range<long>(b)) return mpz_cmp_si(a.value.get_mpz_t(), static_cast<long>(b)) <=> 0;
    return a <=> BigInteger(b);
}

std::ostream& operator<<(std::ostream& out, const BigInteger& number) {
    return out << number.ToString();
}

}  // namespace engine
