#include "game/save/SaveNumbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The save format's floats were first written with std::to_chars, which the desktop library has and the
// browser's has not: the writer that both builds use must give the same text for every float.
std::string ToCharsText(float number) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return std::string(digits, end);
}

TEST(FloatToText, WritesWhatToCharsWritesForBoundaryValues) {
    constexpr float cases[] = {0.0f,
                               -0.0f,
                               1.0f,
                               -1.0f,
                               0.1f,
                               12.5f,
                               100.0f,
                               1e10f,
                               123456.0f,
                               1234567.0f,
                               12345678.0f,
                               0.001f,
                               0.0001f,
                               1e-5f,
                               7199.5f,
                               1.0f / 3.0f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::epsilon()};
    for (float number : cases) EXPECT_EQ(save_numbers::FloatToText(number), ToCharsText(number)) << number;
}

// Every notation and exponent width occurs: the bit patterns are spread over the whole finite range.
TEST(FloatToText, WritesWhatToCharsWritesAcrossTheFloatRange) {
    constexpr std::uint32_t step = 4099;
    const std::uint32_t last = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
    int mismatches = 0;
    for (std::uint32_t bits = 0; bits <= last - step && mismatches < 10; bits += step) {
        for (float number : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            const std::string expected = ToCharsText(number);
            const std::string written = save_numbers::FloatToText(number);
            if (written != expected) ++mismatches;
            EXPECT_EQ(written, expected) << "bits " << bits;
        }
    }
}

}  // namespace
