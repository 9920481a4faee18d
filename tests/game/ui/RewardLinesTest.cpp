#include <gtest/gtest.h>

#include <string>

#include "game/core/GameContext.h"
#include "game/economy/Notation.h"
#include "game/ui/RewardLines.h"

namespace {

using engine::BigInteger;

// A line for each coin paid, in the order of the crop currencies whatever the order given, none for a coin
// paid nothing: no empty lines. Rainbow has a line like any other.
TEST(RewardLinesTest, EachPaidCoinHasALineOfItsOwnWithItsIconAndAmount) {
    const GameContext context;
    const struct {
        CoinAmounts amounts;
        bool redAlways;
        const char* lines;
    } cases[] = {
        {{{CoinType::Red, BigInteger(0)}, {CoinType::Green, BigInteger(12)}},
         true,
         "<sprite=2>0\n<sprite=0>12"},
        {{{CoinType::Red, BigInteger(0)}, {CoinType::Green, BigInteger(12)}}, false, "<sprite=0>12"},
        {{}, true, "<sprite=2>0"},
        {{}, false, ""},
        {{{CoinType::Black, BigInteger(7)},
          {CoinType::Rainbow, BigInteger(250000)},
          {CoinType::White, BigInteger(0)},
          {CoinType::Red, BigInteger(104809000000LL)}},
         true,
         "<sprite=2>1048.09億\n<sprite=5>25.00万\n<sprite=9>7"},
        {{{CoinType::Diamond, BigInteger(10)}, {CoinType::Yellow, BigInteger(3)}},
         false,
         "<sprite=1>3\n<sprite=8>10"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(RewardLines(test.amounts, test.redAlways), test.lines) << test.lines;
}

// The amounts after the icons are written in the run's notation.
TEST(RewardLinesTest, TheAmountsFollowTheRunsNotation) {
    const GameContext context;
    const CoinAmounts amounts = {{CoinType::Red, BigInteger(104809000000LL)},
                                 {CoinType::Rainbow, BigInteger(250000)}};
    const struct {
        Notation notation;
        const char* lines;
    } cases[] = {
        {Notation::Short, "<sprite=2>104.80B\n<sprite=5>250.00K"},
        {Notation::Scientific, "<sprite=2>1.04e11\n<sprite=5>2.50e5"},
        {Notation::Engineering, "<sprite=2>104.80e9\n<sprite=5>250.00e3"},
        {Notation::Myriad, "<sprite=2>1048.09億\n<sprite=5>25.00万"},
    };
    for (const auto& test : cases) {
        SetDisplayNotation(test.notation);
        EXPECT_EQ(RewardLines(amounts, false), test.lines) << NotationName(test.notation);
    }
}

}  // namespace
