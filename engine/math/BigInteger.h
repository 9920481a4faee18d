#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/ostream.h>

namespace engine {

// A signed integer of any size. Every balance, cost, price and reward of the game is one, exact to the last
// digit; values reach 100,000 digits, so pass them by const reference and move them where possible.
// Nothing here crashes the process: the cases GMP would abort on have a documented safe result.
class BigInteger {
public:
    BigInteger() = default;
    // Built-in integers convert implicitly (through long long).
    BigInteger(long long number);
    // Floating values must go through FromDouble/FromFloat, so that dropping the fraction is a visible
    // choice.
    template <std::floating_point F>
    BigInteger(F) = delete;
    explicit BigInteger(mpz_class number) : value(std::move(number)) {}

    // Strict decimal: an optional "-" and then one or more ASCII digits, nothing else (leading zeros are
    // fine, "-0" is 0). Returns nullopt for any other text.
    static std::optional<BigInteger> Parse(std::string_view text);
    // Truncate toward zero, exactly for large values. NaN and infinities give 0.
    static BigInteger FromDouble(double number);
    static BigInteger FromFloat(float number);

    // The result must fit in memory; GMP aborts the process otherwise.
    static BigInteger Pow(const BigInteger& base, unsigned long exponent);
    static BigInteger Pow10(unsigned long exponent);

    // Decimal text, "-" for negatives.
    std::string ToString() const;
    // Truncated toward zero; an infinity of the value's sign when it is beyond the largest double.
    double ToDouble() const;
    bool FitsLongLong() const;
    // Saturates to the long long limits when the value does not fit.
    long long ToLongLong() const;

    bool IsZero() const { return Sign() == 0; }
    // -1, 0 or 1.
    int Sign() const { return mpz_sgn(value.get_mpz_t()); }

    // For algorithms that need GMP itself, such as number formatting.
    const mpz_class& Raw() const { return value; }
    mpz_class& Raw() { return value; }

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    // Truncates toward zero. Division by zero gives 0.
    BigInteger& operator/=(const BigInteger& other);
    // Takes the sign of the dividend. Remainder by zero gives 0.
    BigInteger& operator%=(const BigInteger& other);

    // The overloads on a temporary left operand reuse its storage.
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b) {
        return BigInteger(a.value + b.value);
    }
    friend BigInteger operator+(BigInteger&& a, const BigInteger& b) { return std::move(a += b); }
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b) {
        return BigInteger(a.value - b.value);
    }
    friend BigInteger operator-(BigInteger&& a, const BigInteger& b) { return std::move(a -= b); }
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b) {
        return BigInteger(a.value * b.value);
    }
    friend BigInteger operator*(BigInteger&& a, const BigInteger& b) { return std::move(a *= b); }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }
    friend BigInteger operator-(BigInteger a);

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.value == b.value; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, long long b);
    friend std::strong_ordering operator<=>(const BigInteger& a, long long b);
    // Comparing with a floating value would silently truncate it to long long.
    template <std::floating_point F>
    friend bool operator==(const BigInteger&, F) = delete;
    template <std::floating_point F>
    friend std::strong_ordering operator<=>(const BigInteger&, F) = delete;

private:
    mpz_class value;
};

std::ostream& operator<<(std::ostream& out, const BigInteger& number);

}  // namespace engine

template <>
struct fmt::formatter<engine::BigInteger> : fmt::ostream_formatter {};
