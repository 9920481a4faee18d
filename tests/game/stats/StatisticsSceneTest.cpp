#include <gtest/gtest.h>

#include "GameSceneTest.h"
#include "game/save/SaveManager.h"
#include "game/stats/StatisticsRun.h"

namespace {

class StatisticsSceneTest : public game::testing::GameSceneTest {
protected:
    StatisticsSceneTest() {
        Start();
        Frames(60);
    }
};

// A new game knows everything from zero and counts the time the scene runs.
TEST_F(StatisticsSceneTest, ANewGameCountsFromZero) {
    const Statistics& now = StatisticsRun::Now();
    ASSERT_TRUE(now.playedSeconds.run && now.playedSeconds.all);
    EXPECT_NEAR(*now.playedSeconds.all, 1.0, 0.05);
    EXPECT_EQ(now.playedSeconds.run, now.playedSeconds.all);
    EXPECT_EQ(now.giantsSold, (Statistics::RunAndAll<std::int64_t>{0, 0}));
    EXPECT_EQ(now.longestAbsenceSeconds, 0.0);
}

// The imported save's past is not known: everything is unknown again, the run's counts from the next
// ascension on.
TEST_F(StatisticsSceneTest, AnImportStartsTheStatisticsAnew) {
    StatisticsRun::Current().CountAscension(AscensionType::Sun, engine::BigInteger(5));
    SaveManager::instance()->OnImported.Invoke();
    Frames(60);
    EXPECT_EQ(StatisticsRun::Now(), Statistics{});
    StatisticsRun::Current().CountAscension(AscensionType::Sun, engine::BigInteger(9));
    Frames(60);
    const Statistics& now = StatisticsRun::Now();
    ASSERT_EQ(now.ascensions.size(), 1u);
    EXPECT_EQ(now.ascensions[0].seconds, std::nullopt);
    ASSERT_TRUE(now.playedSeconds.run);
    EXPECT_NEAR(*now.playedSeconds.run, 1.0, 0.05);
    EXPECT_EQ(now.playedSeconds.all, std::nullopt);
}

}  // namespace
