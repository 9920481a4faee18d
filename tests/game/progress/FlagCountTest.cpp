/*
 * Checks how a threshold kept as text is compared with the flag value its ascension type selects,
 * and how Setup reports the moment that threshold is met. The fixture makes its own PlayerData the
 * current one, so the static flag calls and the counts under test work on the same list, which
 * starts empty. That is why a list size of zero proves that a rejected count looked up no flag.
 */
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/progress/Flag.h"
#include "game/progress/FlagCount.h"
#include "game/save/PlayerData.h"

using engine::Log;
using engine::LogCapture;

namespace {

constexpr const char* kBadThreshold = "This string cant parse to BigInteger";

class FlagCountTest : public ::testing::Test {
protected:
    FlagCountTest() { PlayerData::SetCurrent(&data); }

    FlagCount CountOn(std::string id, std::string threshold, AscensionType type = AscensionType::Default) {
        FlagCount count;
        count.id = std::move(id);
        count.score = std::move(threshold);
        count.type = type;
        return count;
    }

    GameContext context;
    PlayerData data;
};

struct Reports {
    int count = 0;
    void Reached() { ++count; }
};

TEST_F(FlagCountTest, EachTypeReadsItsOwnValueOfTheFlag) {
    // Highest 50 before the last Earth ascension, 4 since; lifetime 54.
    Flag& flag = *PlayerData::GetFlag("Harvests");
    flag.AddFlag(50);
    flag.Ascension(AscensionType::Earth);
    flag.AddFlag(4);

    struct Case {
        AscensionType type;
        bool achieved;
    };
    // Against 10, Default and Sun both read 4, because the Earth ascension zeroed the Sun snapshot
    // as well; Earth still reads 50 and Achieved 54.
    for (const Case& c : {Case{AscensionType::Default, false}, Case{AscensionType::Sun, false},
                          Case{AscensionType::Earth, true}, Case{AscensionType::Achieved, true}}) {
        FlagCount count = CountOn("Harvests", "10", c.type);
        EXPECT_EQ(count.IsAchieved(), c.achieved) << AscensionTypeName(c.type);
        EXPECT_EQ(count.flag.Get().get(), &flag);
        // CountOn fills in only the text, so this number is there because IsAchieved parsed it.
        EXPECT_EQ(count.integer, 10);
    }
}

TEST_F(FlagCountTest, TheThresholdItselfCounts) {
    PlayerData::SetFlag("Harvests", 10);
    EXPECT_TRUE(CountOn("Harvests", "10").IsAchieved());
    EXPECT_FALSE(CountOn("Harvests", "11").IsAchieved());
}

TEST_F(FlagCountTest, AnUnreadableThresholdIsLoggedAndNeverReached) {
    PlayerData::SetFlag("Harvests", 1000);
    // The flag stands at 1000, so a threshold wrongly read as 5 or 1000 would count as reached.
    // The capture is made anew for each text, which keeps the error counts apart.
    for (const char* threshold : {"", "1e3", " 5", "ten"}) {
        LogCapture log;
        FlagCount count = CountOn("Harvests", threshold);
        EXPECT_FALSE(count.IsAchieved()) << threshold;
        EXPECT_EQ(log.Count(Log::Level::Error, kBadThreshold), 1) << threshold;
    }
}

TEST_F(FlagCountTest, AnEmptyIdIsNeverReachedAndCreatesNoFlag) {
    // A new flag's score of 0 would meet the threshold "0", so only the empty id can make this
    // false.
    FlagCount count = CountOn("", "0");
    EXPECT_FALSE(count.IsAchieved());
    EXPECT_EQ(count.flag.Get(), nullptr);
    EXPECT_EQ(data.flags.size(), 0u);
}

TEST_F(FlagCountTest, SetupReportsOnceWhenTheThresholdIsReached) {
    FlagCount count = CountOn("Harvests", "10");
    Reports reports;
    count.Setup(engine::Callback<>(&reports, &Reports::Reached));
    Flag& flag = *count.flag.Get();
    EXPECT_EQ(flag.Update.Count(), 1);

    // 9 stays below 10 and keeps the subscription; the add brings exactly 10, which reports and
    // unsubscribes, so 20 finds no handler left.
    flag.SetFlag(9);
    EXPECT_EQ(reports.count, 0);
    flag.AddFlag(1);
    EXPECT_EQ(reports.count, 1);
    flag.SetFlag(20);
    EXPECT_EQ(reports.count, 1);
    EXPECT_TRUE(flag.Update.IsEmpty());
}

TEST_F(FlagCountTest, SetupWithAnUnreadableThresholdSubscribesNothing) {
    LogCapture log;
    FlagCount count = CountOn("Harvests", "x");
    Reports reports;
    count.Setup(engine::Callback<>(&reports, &Reports::Reached));
    EXPECT_EQ(log.Count(Log::Level::Error, kBadThreshold), 1);
    EXPECT_TRUE(count.Achieved.IsEmpty());
    // Looking up "Harvests" would have created it, so the threshold must be rejected before the
    // lookup.
    EXPECT_EQ(data.flags.size(), 0u);
}

}  // namespace
