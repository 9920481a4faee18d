/*
 * Checks that a seeded Random replays the same numbers and that its mappings stay inside their
 * bounds. The static ToUnit and ToRange are fed raw 32-bit values directly, so both ends can be
 * tested without waiting for a rare draw, while Value, Range and Index run on generators with
 * fixed seeds. Those seeds make even the statistical checks repeatable. Calls advance the
 * generator, so the order of draws within a test matters.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// One of each kind of call, so that every mapping takes part in the sequence.
std::vector<double> Draws(Random& random) {
    // A double holds the float and the int results exactly, so equal vectors mean equal draws.
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(random.Value());
        out.push_back(random.Range(-5.0f, 5.0f));
        out.push_back(random.Index(7));
        out.push_back(random.Range(-100, 100));
    }
    return out;
}

TEST(RandomSequence, SameSeedGivesSameSequence) {
    Random a(1234);
    Random b(1234);
    EXPECT_EQ(Draws(a), Draws(b));

    // By now a and b have moved on, so the comparison needs a fresh generator seeded 1234; the
    // advanced ones would differ from it whatever the seed.
    Random other(1235);
    Random fresh(1234);
    EXPECT_NE(Draws(other), Draws(fresh));
}

TEST(RandomSequence, SeedRestartsTheSequence) {
    Random random(99);
    const std::vector<double> first = Draws(random);
    random.Seed(99);
    EXPECT_EQ(Draws(random), first);
}

// Pins the sequence to mt19937 and our own mappings: implementation-defined distributions would differ by
// platform. The first draws of mt19937 seeded 5489 are fixed by the standard.
TEST(RandomSequence, MatchesTheStandardEngineOnEveryMachine) {
    Random value(5489);
    EXPECT_EQ(value.Value(), Random::ToUnit(3499211612u));
    EXPECT_EQ(value.Range(-1.0f, 1.0f), Random::ToRange(-1.0f, 1.0f, 581869302u));

    Random index(5489);
    std::vector<int> indices;
    for (int i = 0; i < 5; ++i) indices.push_back(index.Index(10));
    // The first two indices are 2 because 3499211612 and 581869302 both leave 2 when divided by
    // 10. Scaling the draws to the range instead would start with 8 and 1.
    EXPECT_EQ(indices, (std::vector<int>{2, 2, 4, 5, 4}));
}

TEST(RandomMapping, UnitReachesBothEnds) {
    EXPECT_EQ(Random::ToUnit(0), 0.0f);
    EXPECT_EQ(Random::ToUnit(0xFFFFFFFFu), 1.0f);
    EXPECT_FLOAT_EQ(Random::ToUnit(0x80000000u), 0.5f);
}

TEST(RandomMapping, RangeReachesBothEndsExactly) {
    // The pair -1e30 .. 1e-30 defeats a plain a + (b - a) * t: at t = 1 it rounds to 0, not 1e-30.
    // The pair 5 .. 1 runs downwards, hence the min and max below.
    const struct {
        float a, b;
    } cases[] = {{0.1f, 0.7f}, {-3.5f, 2.25f}, {5.0f, 1.0f}, {-1e30f, 1e-30f}, {2.0f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
        EXPECT_EQ(Random::ToRange(c.a, c.b, 0), c.a);
        EXPECT_EQ(Random::ToRange(c.a, c.b, 0xFFFFFFFFu), c.b);
        const float middle = Random::ToRange(c.a, c.b, 0x80000000u);
        EXPECT_GE(middle, std::min(c.a, c.b));
        EXPECT_LE(middle, std::max(c.a, c.b));
    }
}

TEST(RandomValue, StaysWithinBounds) {
    Random random(7);
    for (int i = 0; i < 100'000; ++i) {
        const float unit = random.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float ranged = random.Range(0.1f, 0.7f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.7f);
    }
}

TEST(RandomIndex, CoversEveryIndexAboutEquallyOften) {
    constexpr int count = 5;
    constexpr int draws = 50'000;
    Random random(42);
    std::vector<int> hits(count);
    for (int i = 0; i < draws; ++i) {
        const int index = random.Index(count);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, count);
        ++hits[index];
    }
    for (int h : hits) {
        // An even share is 10000 hits, so counts from 9001 to 10999 pass.
        EXPECT_GT(h, draws / count * 9 / 10);
        EXPECT_LT(h, draws / count * 11 / 10);
    }
}

TEST(RandomIndex, EmptyOrNegativeCountGivesZero) {
    Random random(3);
    for (int count : {1, 0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(random.Index(count), 0);
    }
}

TEST(RandomRangeInt, StaysInHalfOpenRangeAndReachesEveryValue) {
    const struct { int min, max; } cases[] = {{3, 7}, {-2, 1}, {4, 5}};
    Random random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " .. " << c.max);
        // One slot per value, offset by the minimum: -2 .. 1 has three slots, and -2 goes to slot
        // 0.
        std::vector<bool> seen(c.max - c.min);
        for (int i = 0; i < 1000; ++i) {
            const int n = random.Range(c.min, c.max);
            ASSERT_GE(n, c.min);
            ASSERT_LT(n, c.max);
            seen[n - c.min] = true;
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
    }
}

TEST(RandomRangeInt, EmptyRangeGivesMinimumAndFullRangeDoesNotOverflow) {
    Random random(5);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    constexpr int min = std::numeric_limits<int>::min();
    constexpr int max = std::numeric_limits<int>::max();
    // The width here is 4294967295, more than an int can hold, so signed subtraction would
    // overflow.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(min, max), max);
    EXPECT_EQ(random.Range(max - 1, max), max - 1);
    EXPECT_EQ(random.Range(min, min + 1), min);
}

}  // namespace
}  // namespace engine
