#include <gtest/gtest.h>

#include <atomic>

#include "TestCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

namespace {

using engine::BigInteger;

// Real worker threads, as in the game: additions race each other on the pool while the main loop runs.
class EconomyConcurrency : public ::testing::Test {
protected:
    EconomyConcurrency() {
        PlayerData::SetCurrent(&playerData);
        GameManager::Coin()[CoinType::Red] = &red;
        red.Load("0", true);
    }
    ~EconomyConcurrency() override { engine.scheduler().WaitIdle(); }

    // Runs frames until `done` holds, with a bound so that a lost addition fails instead of hanging.
    template <typename Condition>
    void RunUntil(Condition done) {
        for (int frame = 0; frame < 200000 && !done(); ++frame) engine.RunFrame();
    }

    GameContext context;
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, {.scheduler = {.workerThreads = 4}}};
    PlayerData playerData;
    const CoinDef redDef = game::testing::MakeCoin(CoinType::Red);
    Coin red{redDef};
};

TEST_F(EconomyConcurrency, TenThousandAdditionsAndChargesEndAtTheExactBalance) {
    red.ChangeAmount(5000);
    std::atomic<int> finished{0};
    auto apply = [&](BigInteger amount) -> engine::Task<> {
        co_await red.AddAmountTask(std::move(amount));
        ++finished;
    };
    for (int i = 0; i < 10000; ++i) apply(i % 2 == 0 ? BigInteger(3) : BigInteger(-1)).Forget();
    RunUntil([&] { return finished.load() == 10000; });
    EXPECT_EQ(finished.load(), 10000);
    EXPECT_EQ(red.Amount(), 5000 + 5000 * 3 - 5000);
    EXPECT_EQ(PlayerData::GetFlagScore("RedTotalAmount", AscensionType::Default), 15000);
}

// The set-up of a reloaded scene rebuilds the coin registry on the main loop while a purchase goes to a
// worker: the purchase has found its coin before it left.
TEST_F(EconomyConcurrency, LevelUpToMaxFindsItsCoinBeforeTheRegistryIsRebuilt) {
    StoreDef def;
    def.id = "CarrotPrice";
    def.coinType = CoinType::Red;
    def.costRule = CostRule::Growing(10, 0.0f);
    def.maxLevel = 1000;
    Store store(def);
    store.Load(0, false);
    red.ChangeAmount(30);
    bool done = false;
    auto buy = [&]() -> engine::Task<> {
        co_await store.LevelUpToMax();
        done = true;
    };
    buy().Forget();
    auto& registry = GameManager::Coin();
    registry.clear();
    registry[CoinType::Red] = &red;
    RunUntil([&] { return done; });
    EXPECT_EQ(store.Level(), 3);
    EXPECT_EQ(red.Amount(), 0);
}

// Sales raise the flag that unlocks the store on every frame while its purchases run.
TEST_F(EconomyConcurrency, LevelUpToMaxRacesSalesThatChangeItsUnlockFlag) {
    StoreDef def;
    def.id = "RedBerryAmount";
    def.coinType = CoinType::Red;
    def.costRule = CostRule::Growing(10, 0.0f);
    def.maxLevel = 1000;
    def.unlockFlagID = "Carrot";
    def.unlockFlagScore = 0;
    Store store(def);
    store.Load(0, false);
    bool done = false;
    auto buy = [&]() -> engine::Task<> {
        co_await store.LevelUpToMax();
        done = true;
    };
    for (int round = 0; round < 20; ++round) {
        red.ChangeAmount(50);  // five levels a round
        done = false;
        buy().Forget();
        RunUntil([&] {
            PlayerData::AddFlagScore("Carrot", 1);
            return done;
        });
        ASSERT_TRUE(done);
    }
    EXPECT_EQ(store.Level(), 100);
    EXPECT_EQ(red.Amount(), 0);
}

}  // namespace
