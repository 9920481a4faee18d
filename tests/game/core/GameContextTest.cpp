#include <gtest/gtest.h>

#include "TestCatalogue.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/crops/FieldStatistics.h"
#include "game/economy/Coin.h"
#include "game/save/PlayerData.h"

namespace {

using engine::Log;

TEST(GameContext, ANewContextBeginsAFreshRunAndTheOneBeforeComesBackAfterIt) {
    GameContext outer;
    const CoinDef redDef = game::testing::MakeCoin(CoinType::Red);
    Coin red(redDef);
    PlayerData data;
    GameManager::Coin()[CoinType::Red] = &red;
    PlayerData::SetCurrent(&data);
    ++FieldStatistics::Current().salesCompleted;
    {
        GameContext inner;
        EXPECT_TRUE(GameManager::Coin().empty());
        EXPECT_EQ(FieldStatistics::Current().salesCompleted, 0);
        EXPECT_NE(&PlayerData::Current(), &data);
    }
    EXPECT_EQ(GameManager::FindCoin(CoinType::Red), &red);
    EXPECT_EQ(&PlayerData::Current(), &data);
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, 1);
}

// A spare record of the context stands in, so that flags written by mistake never outlive the context.
TEST(GameContext, WithoutPlayerDataTheFlagsGoToTheContextsSpareRecordAndThatIsLoggedOnce) {
    for (int run = 0; run < 2; ++run) {
        GameContext context;
        engine::LogCapture log;
        EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 0);
        PlayerData::SetFlag("Farm", 2);
        EXPECT_EQ(PlayerData::GetFlagScore("Farm", AscensionType::Default), 2);
        EXPECT_EQ(&PlayerData::Current(), &context.Get<CurrentPlayerData>().sparePlayerData);
        EXPECT_EQ(log.Count(Log::Level::Error, "There is no current player data"), 1);
    }
}

}  // namespace
