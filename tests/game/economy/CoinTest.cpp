/*
 * Checks a coin's balance and unlocking through additions, new games, loads, flag changes and
 * ascensions. Apply starts an addition as a coroutine and runs frames, so that its result and the
 * executor its awaiter went on with can be read afterwards. The tests compare the balance with
 * flags in PlayerData, which unlock coins and hold the red coin's total income.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameTest.h"
#include "game/progress/Flag.h"

namespace {

using engine::BigInteger;

class CoinTest : public game::testing::GameTest {
protected:
    CoinTest() : red(AddCoin(CoinType::Red)) { red.Load("100", true); }

    // Runs an addition to its end and says what it returned, and where its awaiter went on.
    std::optional<bool> Apply(Coin& coin, const BigInteger& amount) {
        std::optional<bool> result;
        // All state goes in as parameters, because the closure is a temporary that is gone after
        // this statement while the coroutine may still be suspended. The coroutine writes into a
        // local of Apply, so the addition has to end within the three frames below.
        [](Coin& coin, BigInteger amount, std::optional<bool>& result,
           engine::Executor& continuedOn) -> engine::Task<> {
            result = co_await coin.AddAmountTask(amount);
            continuedOn = engine::detail::CurrentExecutor();
        }(coin, amount, result, continuedOn)
                                                 .Forget();
        Frames(3);
        return result;
    }

    engine::Executor continuedOn = engine::Executor::Elsewhere;

    Coin& red;
};

struct Addition {
    int amount;
    bool applied;
    int balance;
    int totalFlag;  // RedTotalAmount afterwards
    int notifications;
    engine::Executor endsOn;  // where the awaiter goes on
};

TEST_F(CoinTest, AdditionsNeverGoBelowZeroAndOnlyIncomeCounts) {
    const Addition cases[] = {
        {-100, true, 0, 0, 1, engine::Executor::MainLoop},    // the whole balance may be charged
        {-101, false, 100, 0, 0, engine::Executor::Workers},  // refused: nothing changes, nothing is raised
        {0, true, 100, 0, 1, engine::Executor::MainLoop},
        {25, true, 125, 25, 1, engine::Executor::MainLoop},
    };
    for (const Addition& c : cases) {
        // ChangeAmount sets the balance outright, so each case starts at 100 whatever the one
        // before left: a charge of 100 leaves 0, and 101 is one too many.
        red.ChangeAmount(100);
        PlayerData::SetFlag("RedTotalAmount", 0);
        std::vector<BigInteger> raised;
        struct Listener {
            std::vector<BigInteger>* raised;
            void Heard(const BigInteger& amount) { raised->push_back(amount); }
        } listener{&raised};
        // Added after the balance is set, so that only what Apply raises is counted.
        red.OnUpdateAmount.Add({&listener, &Listener::Heard});
        EXPECT_EQ(Apply(red, c.amount), c.applied) << c.amount;
        EXPECT_EQ(red.Amount(), c.balance) << c.amount;
        EXPECT_EQ(PlayerData::GetFlagScore("RedTotalAmount", AscensionType::Default), c.totalFlag)
            << c.amount;
        EXPECT_EQ(static_cast<int>(raised.size()), c.notifications) << c.amount;
        EXPECT_EQ(continuedOn, c.endsOn) << c.amount;
        // The handler points at this round's listener while red lives on, so it has to go before
        // the listener does.
        red.OnUpdateAmount.Clear();
    }
}

TEST_F(CoinTest, ANewGameGivesRedItsStartingMoneyAndTheSunCoinKeepsItsTakeOver) {
    Coin& green = AddCoin(CoinType::Green, "GreenCoinUnlock");
    Coin& sun = AddCoin(CoinType::Sun, "SunCoinUnlocker", AscensionType::Sun);
    green.Load("500", true);
    sun.Load("10", true);
    PlayerData::SetFlag("SunCoinTakeOver", 25);
    // The loaded 100 and 500 don't survive this; only the Sun coin carries over a share of its
    // balance.
    for (Coin* coin : {&red, &green, &sun}) coin->OnInitialize();
    EXPECT_EQ(red.Amount(), 1000);
    EXPECT_EQ(green.Amount(), 0);
    EXPECT_EQ(sun.Amount(), 2);  // 10 x 25 / 100, truncated
    EXPECT_FALSE(green.unlock);
    EXPECT_FALSE(sun.unlock);
}

TEST_F(CoinTest, TheSunCoinStaysUnlockedThroughAResetOnceItsUnlockerWasEverBought) {
    Coin& sun = AddCoin(CoinType::Sun, "SunCoinUnlocker", AscensionType::Sun);
    PlayerData::SetFlag("SunCoinUnlocker", 1);
    sun.Load("0", false);
    ASSERT_TRUE(sun.unlock);
    // The flag goes through the ascension first, so the coin is initialised against the flag as
    // the reset left it.
    PlayerData::GetFlag("SunCoinUnlocker")->Ascension(AscensionType::Sun);
    sun.OnInitialize();
    EXPECT_TRUE(sun.unlock);
}

TEST_F(CoinTest, ACoinWithoutUnlockFlagIsUnlockedAtEveryLoadEvenAfterAReset) {
    red.OnInitialize();
    EXPECT_FALSE(red.unlock);
    // The false passed here doesn't keep the coin locked, as it has no flag to wait for.
    red.Load("1000", false);
    EXPECT_TRUE(red.unlock);
}

TEST_F(CoinTest, ItsUnlockFlagUnlocksItAtOneAndNeverLocksIt) {
    Coin& green = AddCoin(CoinType::Green, "GreenCoinUnlock");
    green.Load("0", false);
    EXPECT_FALSE(green.unlock);
    // No load follows, so the coin has to react to the flag change itself.
    PlayerData::SetFlag("GreenCoinUnlock", 1);
    EXPECT_TRUE(green.unlock);
    PlayerData::SetFlag("GreenCoinUnlock", 0);
    EXPECT_TRUE(green.unlock);
}

TEST_F(CoinTest, AscensionsResetTheLayersTheyClear) {
    struct Case {
        AscensionType ascension;
        bool resetsDefault;
        bool resetsSun;
    };
    Coin& sun =
        AddCoin(CoinType::Sun, "", AscensionType::Default);  // the Sun coin is of the Sun layer anyway
    Coin& diamond = AddCoin(CoinType::Diamond, "", AscensionType::Earth);
    for (Case c : {Case{AscensionType::Sun, true, false}, Case{AscensionType::Earth, true, true}}) {
        // Seven is neither of the reset balances, 1000 and 0, so a kept balance can't be mistaken
        // for a reset one.
        for (Coin* coin : {&red, &sun, &diamond}) coin->ChangeAmount(7);
        for (Coin* coin : {&red, &sun, &diamond}) coin->Ascension(c.ascension);
        EXPECT_EQ(red.Amount(), c.resetsDefault ? 1000 : 7);
        EXPECT_EQ(sun.Amount(), c.resetsSun ? 0 : 7);
        EXPECT_EQ(diamond.Amount(), 7);
    }
}

}  // namespace
