#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/GameContext.h"
#include "game/progress/RiseRate.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {

struct Sample {
    std::int64_t second;
    std::optional<long long> total;
};

struct Case {
    std::string name;
    std::vector<Sample> samples;
    std::optional<long long> expected;
};

RiseRate Fed(const std::vector<Sample>& samples, CoinType type = CoinType::Red) {
    RiseRate rise;
    for (const Sample& sample : samples) {
        rise.Record(type, sample.second,
                    sample.total ? std::optional<BigInteger>(BigInteger(*sample.total)) : std::nullopt);
    }
    return rise;
}

std::vector<Sample> Steady(int count, long long perSecond, long long start = 0) {
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) samples.push_back({i, start + perSecond * i});
    return samples;
}

TEST(RiseRateTest, RiseOverTheKeptSeconds) {
    std::vector<Sample> speedUp = Steady(61, 1);  // one a second for a minute, then a thousand
    for (int i = 61; i < 121; ++i) speedUp.push_back({i, 60 + 1000LL * (i - 60)});
    const std::vector<Case> cases{
        {"no samples", {}, std::nullopt},
        {"one sample", {{0, 5}}, std::nullopt},
        {"two samples", {{3, 10}, {4, 17}}, 7},
        {"truncates", {{0, 0}, {3, 10}}, 3},
        {"less than a minute", Steady(30, 9, 100), 9},
        {"only the last minute counts", speedUp, 1000},
        {"a coin without a total", {{0, std::nullopt}, {1, std::nullopt}}, std::nullopt},
        {"a total that appears later", {{0, std::nullopt}, {1, 4}, {2, 10}}, 6},
    };
    for (const Case& c : cases) {
        const auto rise = Fed(c.samples).PerSecond(CoinType::Red);
        ASSERT_EQ(rise.has_value(), c.expected.has_value()) << c.name;
        if (rise) EXPECT_EQ(*rise, BigInteger(*c.expected)) << c.name;
    }
}

TEST(RiseRateTest, SunAndEarthHaveNoRise) {
    for (CoinType type : {CoinType::Sun, CoinType::Earth}) {
        EXPECT_FALSE(Fed(Steady(5, 3), type).PerSecond(type).has_value()) << CoinTypeName(type);
    }
    EXPECT_EQ(Fed(Steady(5, 3), CoinType::Diamond).PerSecond(CoinType::Diamond), BigInteger(3));
}

// Reads the totals once a second without creating a flag for a coin that has none.
TEST(RiseRateTest, SamplesTheTotalFlagsOncePerSecond) {
    GameContext context;
    PlayerData data;
    PlayerData::SetCurrent(&data);
    PlayerData::SetFlag("RedTotalAmount", BigInteger(100));
    RiseRate rise;
    rise.Sample(0);
    PlayerData::SetFlag("RedTotalAmount", BigInteger(150));
    rise.Sample(0);  // the same second: not taken again
    rise.Sample(2);
    EXPECT_EQ(rise.PerSecond(CoinType::Red), BigInteger(25));
    EXPECT_FALSE(rise.PerSecond(CoinType::Green).has_value());
    EXPECT_EQ(data.flags.Find("GreenTotalAmount"), nullptr);
    PlayerData::SetCurrent(nullptr);
}

}  // namespace
