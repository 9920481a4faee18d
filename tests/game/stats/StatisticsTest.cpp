#include <gtest/gtest.h>

#include "game/stats/Statistics.h"

namespace {

TEST(StatisticsTest, AnAscensionKeepsTheRunsLengthAndStartsTheRunAtZero) {
    Statistics statistics = Statistics::Zero();
    statistics.AddPlayed(12.5);
    statistics.CountGiantSold();
    statistics.CountAscension(AscensionType::Earth, engine::BigInteger(190000000));
    statistics.AddPlayed(2);
    ASSERT_EQ(statistics.ascensions.size(), 1u);
    EXPECT_EQ(statistics.ascensions[0], (Statistics::Ascension{AscensionType::Earth, "190000000", 12.5}));
    EXPECT_EQ(statistics.playedSeconds, (Statistics::RunAndAll<double>{2.0, 14.5}));
    EXPECT_EQ(statistics.giantsSold, (Statistics::RunAndAll<std::int64_t>{0, 1}));
}

// Unknown counts stay unknown (nothing is added to them); the run's become known at the next ascension, the
// longest absence at the first one paid. All runs' values can never be recovered.
TEST(StatisticsTest, UnknownCountsStayUnknownUntilTheyCanBeKnown) {
    Statistics statistics;
    statistics.AddPlayed(5);
    statistics.CountGiantSold();
    EXPECT_EQ(statistics, Statistics{});
    statistics.CountAscension(AscensionType::Sun, engine::BigInteger(7));
    EXPECT_EQ(statistics.ascensions[0].seconds, std::nullopt);
    statistics.AddPlayed(5);
    statistics.CountAbsencePaid(60);
    EXPECT_EQ(statistics.playedSeconds, (Statistics::RunAndAll<double>{5.0, std::nullopt}));
    EXPECT_EQ(statistics.giantsSold, (Statistics::RunAndAll<std::int64_t>{0, std::nullopt}));
    EXPECT_EQ(statistics.longestAbsenceSeconds, 60.0);
}

TEST(StatisticsTest, TheLongestAbsenceIsTheLongestPaid) {
    Statistics statistics = Statistics::Zero();
    for (double seconds : {600.0, 86400.0, 30.0}) statistics.CountAbsencePaid(seconds);
    EXPECT_EQ(statistics.longestAbsenceSeconds, 86400.0);
}

TEST(StatisticsTest, OnlyTheLastHundredAscensionsAreKept) {
    Statistics statistics = Statistics::Zero();
    for (int reward = 1; reward <= 105; ++reward)
        statistics.CountAscension(AscensionType::Sun, engine::BigInteger(reward));
    ASSERT_EQ(statistics.ascensions.size(), Statistics::keptAscensions);
    EXPECT_EQ(statistics.ascensions.front().reward, "6");
    EXPECT_EQ(statistics.ascensions.back().reward, "105");
}

}  // namespace
