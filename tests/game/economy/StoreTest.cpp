#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "game/progress/Flag.h"

namespace {

using engine::BigInteger;

struct CostCase {
    std::int64_t base;
    float growth;
    std::int32_t level;
    std::string cost;
};

TEST(StoreCost, FollowsTheGrowthRules) {
    const std::string twoTo1001 = BigInteger::Pow(2, 1001).ToString();
    // The cost is truncated once, at the end: 100 * 1.15^10 is about 404.56 and costs 404, whereas
    // truncating after each level would arrive at 396.
    const CostCase cases[] = {
        {100, 0.15f, 0, "100"},
        {100, 0.15f, 1, "115"},
        {100, 0.15f, 2, "132"},
        {100, 0.15f, 10, "404"},
        {100, 0.15f, 100, "117431405"},
        {50, 0.07f, 5, "70"},
        {100, 1.0f, 3, "800"},
        {100, 1.5f, 3, "800"},  // factor 2.5 truncates to 2
        {10, 2.0f, 4, "810"},
        {100, 0.5f, 1001, (BigInteger(100) * BigInteger::Pow(2, 1001)).ToString()},
        {100, 0.15f, 10000, "1"},
        {100, 100000.0f, 2, "1000000000000"},  // factor 100000, not 100001
        {3, 9.0f, 9999, (BigInteger(3) * BigInteger::Pow(10, 9999)).ToString()},
    };
    for (const CostCase& c : cases) {
        CostRule rule = CostRule::Growing(c.base, c.growth);
        EXPECT_EQ(rule.CostAt(c.level).ToString(), c.cost) << c.growth << " at level " << c.level;
    }
}

TEST(StoreCost, BigBasesAndDoubleGrowthsReplaceTheirMarkers) {
    // The marker in baseCost sends the rule to the decimal text, which can exceed 64 bits, and the
    // one in costMultiplier sends it to the double.
    CostRule rule{.baseCost = CostRule::useBigIntegerBase,
                  .bigIntegerBaseCost = "123456789012345678901234567890",
                  .costMultiplier = CostRule::useDoubleMultiplier,
                  .costMultiplierDouble = 0.15};
    EXPECT_EQ(rule.CostAt(0).ToString(), "123456789012345678901234567890");
    // 1.15 in double is just below 1.15, so one level costs 114 %, where the float growth 0.15f gives 115 %.
    EXPECT_EQ(rule.CostAt(1).ToString(), "140740739474074073947407407394");
    rule.bigIntegerBaseCost = "not a number";
    EXPECT_EQ(rule.CostAt(0), -999);  // the base cost itself stands in
}

class StoreTest : public game::testing::GameTest {
protected:
    StoreTest() : red(AddCoin(CoinType::Red)) { red.Load("0", true); }

    // The levels a store announced.
    struct Announcements {
        std::vector<std::int64_t> levels;
        void Heard(std::int64_t level) { levels.push_back(level); }
    };

    Coin& red;
};

TEST_F(StoreTest, AStoreOfOneLevelIsBoughtOnce) {
    auto store = MakeStore("GreenCoinUnlock", CoinType::Red, 100, 0.15f, 1);
    store->Load(0, false);
    Give(red, 1000);
    EXPECT_TRUE(store->IsAbleToLevelUp(true));
    EXPECT_EQ(store->Level(), 1);
    // At least 900 is left and the next level would cost 115, so it is the limit of one level that
    // refuses, not the money.
    EXPECT_FALSE(store->IsAbleToLevelUp(true));
    // The level has already risen inside the call, but the charge is given a frame to reach the
    // balance.
    Frames(1);
    EXPECT_EQ(red.Amount(), 900);
    EXPECT_EQ(PlayerData::GetFlagScore("GreenCoinUnlock", AscensionType::Default), 1);
}

TEST_F(StoreTest, ACheckNeverBuysButMarksALockedStoreNew) {
    StoreDef def = StoreDefinition("RedBerryAmount", CoinType::Red, 10, 0.15f);
    def.unlockFlagID = "Carrot";
    def.unlockFlagScore = 50;
    auto store = definitions.Make<Store>(std::move(def));
    store->Load(0, false);
    Give(red, 1000);
    EXPECT_FALSE(store->IsAbleToLevelUp(false));
    EXPECT_EQ(store->Level(), 0);
    EXPECT_EQ(PlayerData::GetFlagScore("RedBerryAmount", AscensionType::Default), -1);
    PlayerData::SetFlag("Carrot", 50);
    EXPECT_TRUE(store->IsAbleToLevelUp(false));
    EXPECT_TRUE(store->IsNew());
    store->SetIsNew(false);
    EXPECT_FALSE(store->IsNew());
}

TEST_F(StoreTest, TheUnlockWatchAnnouncesTheUnlockOnceAndThenLetsGo) {
    StoreDef def = StoreDefinition("RedBerryAmount", CoinType::Red, 10, 0.15f);
    def.unlockFlagID = "Carrot";
    def.unlockFlagScore = 2;
    auto store = definitions.Make<Store>(std::move(def));
    store->Load(0, false);
    std::vector<bool> heard;
    struct Listener {
        std::vector<bool>* heard;
        void Heard(bool unlocked) { heard->push_back(unlocked); }
    } listener{&heard};
    store->OnUnlockUpdate2.Add({&listener, &Listener::Heard});
    for (int sold = 0; sold < 4; ++sold) PlayerData::AddFlagScore("Carrot", 1);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

// The price of many levels is each level's own cost added up, also where the cost changes its rule (past
// level 1000 the growth below 2 doubles, from level 10000 a level costs 1).
TEST_F(StoreTest, ThePriceOfManyLevelsAddsEachLevelsOwnCost) {
    struct Case {
        float growth;
        std::int32_t from;
        std::int32_t levels;
    };
    const Case cases[] = {{1.0f, 0, 3}, {0.15f, 5, 10}, {0.5f, 995, 10}, {1.0f, 9995, 10}, {0.15f, 0, 1000}};
    for (const Case& c : cases) {
        auto store = MakeStore("CarrotPrice", CoinType::Red, 100, c.growth, 99999);
        store->Load(0, false);
        store->SetLevel(c.from);
        BigInteger sum = 0;
        for (std::int32_t level = c.from; level < c.from + c.levels; ++level)
            sum += store->def.costRule.CostAt(level);
        EXPECT_EQ(store->PriceOf(c.levels), sum) << c.growth << " from " << c.from << " for " << c.levels;
        EXPECT_EQ(store->PriceOf(1), store->Cost()) << "one level is the next level's cost";
    }
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f, 99999);
    store->Load(0, false);
    EXPECT_EQ(store->PriceOf(3), 700);
    EXPECT_EQ(store->PriceOf(0), 0);
    EXPECT_EQ(store->PriceOf(5000), store->PriceOf(1000)) << "at most 1000 levels";
    store->SetLevel(1);
    EXPECT_EQ(store->PriceOf(3), 1400) << "the sums follow the level";
}

TEST_F(StoreTest, APurchaseOfManyLevelsStopsAtTheMaximumAndAtTheMoney) {
    struct Case {
        std::int32_t level;
        std::int64_t amount;
        std::int32_t within10;
        std::int32_t affordable;
    };
    // Costs 100, 200, 400, ... up to a maximum of 9.
    const Case cases[] = {
        {0, 700, 9, 3}, {0, 699, 9, 2}, {0, 0, 9, 0}, {7, 1000000, 2, 2}, {9, 1000000, 0, 0}};
    for (const Case& c : cases) {
        auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f, 9);
        store->Load(0, false);
        store->SetLevel(c.level);
        EXPECT_EQ(store->LevelsWithin(10), c.within10) << "at level " << c.level;
        EXPECT_EQ(store->AffordableLevels(c.amount), c.affordable) << c.amount << " at level " << c.level;
    }
    auto unlimited = MakeStore("CornPrice", CoinType::Red, 1, 1.0f, 99999);  // 1000 levels: 2^1000 - 1
    unlimited->Load(0, false);
    EXPECT_EQ(unlimited->LevelsWithin(5000), 1000);
    EXPECT_EQ(unlimited->AffordableLevels(BigInteger::Pow(2, 1001)), 1000) << "at most 1000 levels";
}

TEST_F(StoreTest, LevelUpByChargesTheSummedPriceOnceAndAnnouncesTheLevelReachedOnce) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f, 9);  // 100, 200, 400, 800
    store->Load(0, false);
    Give(red, 1000);
    Announcements announced;
    store->OnLevelUpdate.Add({&announced, &Announcements::Heard});
    EXPECT_TRUE(store->LevelUpBy(3));
    EXPECT_EQ(store->Level(), 3);
    EXPECT_EQ(red.Amount(), 300) << "charged at once";
    EXPECT_EQ(announced.levels, std::vector<std::int64_t>{3});
    EXPECT_EQ(PlayerData::GetFlagScore("CarrotPrice", AscensionType::Default), 3);
    Frames(1);
    EXPECT_EQ(red.Amount(), 300);
}

TEST_F(StoreTest, LevelUpByRefusesWhatItCannotBuyWhole) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f, 9);
    store->Load(0, false);
    Give(red, 699);
    EXPECT_FALSE(store->LevelUpBy(3)) << "too little for the three";
    EXPECT_FALSE(store->LevelUpBy(0));
    Give(red, 1000000);
    store->SetLevel(7);
    EXPECT_FALSE(store->LevelUpBy(3)) << "past the maximum";
    EXPECT_EQ(store->Level(), 7);
    EXPECT_EQ(red.Amount(), 1000699);
    std::optional<bool> bought;
    [](Store& store, std::optional<bool>& result)
        -> engine::Task<> { result = co_await store.LevelUpToMax(); }(*store, bought).Forget();
    EXPECT_FALSE(store->LevelUpBy(2)) << "while a level-up-all buys it";
    Frames(5);
    EXPECT_EQ(store->Level(), 9);
}

TEST_F(StoreTest, LevelUpToMaxBuysWhatTheMoneyAllowsOneLevelPerFrameAndAnnouncesOnce) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f);  // 100, 200, 400, 800
    store->Load(0, false);
    // Exactly 100 + 200 + 400, so three levels empty the balance and the fourth, at 800, can't be
    // paid.
    Give(red, 700);
    Announcements announced;
    store->OnLevelUpdate.Add({&announced, &Announcements::Heard});
    std::optional<bool> result;
    // The store and the result are parameters rather than captures, because the closure is
    // destroyed at the end of this statement while the coroutine waits for frames. Both have to
    // outlive the coroutine.
    [](Store& store, std::optional<bool>& result)
        -> engine::Task<> { result = co_await store.LevelUpToMax(); }(*store, result).Forget();
    Frames(1);
    EXPECT_EQ(store->Level(), 1);
    Frames(1);
    EXPECT_EQ(store->Level(), 2);
    // More frames than the third level needs, so that a purchase or announcement too many would
    // show.
    Frames(5);
    EXPECT_EQ(result, true);
    EXPECT_EQ(store->Level(), 3);
    // The braces make a list with the single element 3, the final level, not three zeros; levels 1
    // and 2 were not announced.
    EXPECT_EQ(announced.levels, std::vector<std::int64_t>{3});
    EXPECT_EQ(red.Amount(), 0);
    EXPECT_EQ(PlayerData::GetFlagScore("CarrotPrice", AscensionType::Default), 3);
}

TEST_F(StoreTest, LevelUpToMaxWithoutMoneyReturnsFalseAfterOneFrameAndRaisesNothing) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f);
    store->Load(0, false);
    Announcements announced;
    store->OnLevelUpdate.Add({&announced, &Announcements::Heard});
    std::optional<bool> result;
    [](Store& store, std::optional<bool>& result)
        -> engine::Task<> { result = co_await store.LevelUpToMax(); }(*store, result).Forget();
    Frames(1);
    // An empty optional doesn't equal false, so this also proves that the task has ended.
    EXPECT_EQ(result, false);
    EXPECT_TRUE(announced.levels.empty());
}

// Two level-up-alls (or one and the automation) on one store: the second is refused at once, and so is a
// row's purchase, so the store never passes its maximum and no level is paid twice.
TEST_F(StoreTest, AStoreBeingBoughtRefusesASecondLevelUpToMaxAndARowsPurchaseUntilItEnds) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f, 3);  // 100, 200, 400
    store->Load(0, false);
    Give(red, 100000);
    std::optional<bool> first;
    std::optional<bool> second;
    const auto buy = [](Store& store, std::optional<bool>& result) -> engine::Task<> {
        result = co_await store.LevelUpToMax();
    };
    buy(*store, first).Forget();
    buy(*store, second).Forget();
    EXPECT_EQ(second, false) << "refused before its first frame";
    EXPECT_TRUE(store->IsBeingBought());
    EXPECT_FALSE(store->IsAbleToLevelUp(true));
    Frames(8);
    EXPECT_EQ(first, true);
    EXPECT_FALSE(store->IsBeingBought());
    EXPECT_EQ(store->Level(), 3);
    EXPECT_EQ(red.Amount(), 100000 - 700);
    EXPECT_FALSE(store->IsAbleToLevelUp(true)) << "at its maximum";
}

// The first check passes on the worker, then a charge queued before LevelUpToMax's own takes the money: its
// charge is refused and ends on the worker, yet LevelUpToMax ends on the main loop.
TEST_F(StoreTest, LevelUpToMaxWhoseChargeIsRefusedStillEndsOnTheMainLoop) {
    auto store = MakeStore("CarrotPrice", CoinType::Red, 100, 1.0f);
    store->Load(0, false);
    Give(red, 700);
    std::optional<bool> result;
    // Starts at a value the test doesn't expect, so a coroutine that never resumes can't pass.
    engine::Executor endedOn = engine::Executor::Elsewhere;
    [](Store& store, std::optional<bool>& result, engine::Executor& endedOn) -> engine::Task<> {
        result = co_await store.LevelUpToMax();
        endedOn = engine::detail::CurrentExecutor();
    }(*store, result, endedOn)
                                                                                    .Forget();
    // This has to come after LevelUpToMax has started and before any frame runs. Charging the
    // whole balance is allowed, so 700 goes down to 0 and the store's own charge of 100 finds
    // nothing.
    red.AddAmount(-700);
    Frames(3);
    EXPECT_EQ(result, false);
    EXPECT_EQ(endedOn, engine::Executor::MainLoop);
    EXPECT_EQ(store->Level(), 0);
    EXPECT_EQ(red.Amount(), 0);
}

TEST_F(StoreTest, AscensionsResetTheLayersTheyClearAndLoadingRestoresTheHigherLayers) {
    struct Case {
        AscensionType ascension;
        std::int32_t defaultLevel;
        std::int32_t sunLevel;
        std::int32_t earthLevel;
    };
    for (Case c : {Case{AscensionType::Sun, 0, 4, 4}, Case{AscensionType::Earth, 0, 0, 4}}) {
        PlayerData::Current().flags.Clear();
        std::vector<std::unique_ptr<Store>> stores;
        for (AscensionType layer : {AscensionType::Default, AscensionType::Sun, AscensionType::Earth}) {
            StoreDef def =
                StoreDefinition(std::string(AscensionTypeName(layer)) + "Store", CoinType::Red, 1, 0.1f);
            def.ascensionType = layer;
            auto store = definitions.Make<Store>(std::move(def));
            store->Load(0, false);
            store->SetLevel(4);
            stores.push_back(std::move(store));
        }
        for (auto& store : stores) store->Ascension(c.ascension);
        for (std::size_t i = 0; i < PlayerData::Current().flags.size(); ++i) {
            PlayerData::Current().flags.at(i).Ascension(c.ascension);
        }
        for (auto& store : stores) store->Load(0, false);
        EXPECT_EQ(stores[0]->Level(), c.defaultLevel);
        EXPECT_EQ(stores[1]->Level(), c.sunLevel);
        EXPECT_EQ(stores[2]->Level(), c.earthLevel);
    }
}

}  // namespace
