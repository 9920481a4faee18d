#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KeptDefinitions.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/Clock.h"
#include "game/core/GameContext.h"
#include "game/core/InvariantCounts.h"
#include "game/core/RunRecords.h"
#include "game/economy/Store.h"
#include "game/save/PlayerData.h"
#include "game/scene/InvariantCheck.h"

namespace {

// Public, for the faults of the table below to reach. A catalogue of a Red and a Diamond coin, a store of at
// most 3 levels and an automation switch, checked once a frame.
class InvariantCheckTest : public ::testing::Test {
public:
    InvariantCheckTest() {
        PlayerData::SetCurrent(&playerData);
        red = &AddCoin(CoinType::Red, "100");
        diamond = &AddCoin(CoinType::Diamond, "50");
        store = &AddStore("CarrotAmount", 3);
        toggle = &AddStore("AutoRed", 1);
    }
    ~InvariantCheckTest() override { PlayerData::SetCurrent(nullptr); }

    Coin& AddCoin(CoinType type, const char* amount) {
        CoinDef def;
        def.type = type;
        Coin& coin = *records.coins.emplace_back(definitions.Make<Coin>(std::move(def)));
        coin.Load(amount, true);
        return coin;
    }
    Store& AddStore(const char* id, std::int32_t maxLevel) {
        StoreDef def;
        def.id = id;
        def.maxLevel = maxLevel;
        return *records.shops.emplace_back(definitions.Make<Store>(std::move(def)));
    }
    // Runs one frame (the coins' notifications) and checks it.
    void Frame() {
        engine.RunFrame();
        check.AfterFrame(static_cast<double>(frames++));
    }
    std::vector<std::string> Rules() const {
        std::vector<std::string> rules;
        for (const InvariantCheck::Violation& violation : check.Listed()) rules.push_back(violation.rule);
        return rules;
    }
    InvariantCounts& Counts() { return GameContext::Current().Get<InvariantCounts>(); }

    GameContext context;
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, {.scheduler = {.deterministic = true}}};
    PlayerData playerData;
    game::testing::KeptDefinitions definitions;
    RunRecords records;
    InvariantCheck check{records};
    Coin* red = nullptr;
    Coin* diamond = nullptr;
    Store* store = nullptr;
    Store* toggle = nullptr;
    int frames = 0;
};

using Rules = std::vector<std::string>;

TEST_F(InvariantCheckTest, LoadsAdditionsAndResetsKeepEveryCoinOnItsLedger) {
    ASSERT_TRUE(red->AddAmountNow(250));
    ASSERT_TRUE(red->AddAmountNow(-300));
    EXPECT_FALSE(red->AddAmountNow(-1000)) << "refused: the ledger must not count it";
    red->OnInitialize();  // an ascension's reset: the balance goes back to the new game's
    red->Load("7", true);
    store->SetLevel(3);
    toggle->SetLevel(2);  // a bought switch turned On stands above its maximum of 1
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_EQ(check.ViolationCount(), 0) << ::testing::PrintToString(Rules());
    EXPECT_EQ(check.Frames(), 40);
}

// Each fault, made behind the game's back, must be found, and once only while it lasts.
struct Fault {
    const char* name;
    std::function<void(InvariantCheckTest&)> make;
    Rules rules;
};

class BrokenInvariant : public InvariantCheckTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(BrokenInvariant, IsFoundOnceWhileItLasts) {
    Frame();
    GetParam().make(*this);
    for (int frame = 0; frame < 3 * static_cast<int>(InvariantCheck::diamondLagFrames); ++frame) Frame();
    EXPECT_EQ(Rules(), GetParam().rules);
    EXPECT_EQ(check.ViolationCount(), static_cast<std::int64_t>(GetParam().rules.size()));
}

void TwoAscensionsInOneScene(InvariantCheckTest& test) {
    for (int ascension = 0; ascension < 2; ++ascension) {
        test.Counts().AscensionStarted();
        test.Counts().AscensionRewardPaid();
    }
}

void AnAbsencePaidTwice(InvariantCheckTest& test) {
    test.Counts().AbsenceBegins();
    test.Counts().AbsencePaid();
    test.Counts().AbsencePaid();
}

void ADailyRewardPaidTwiceInADay(InvariantCheckTest& test) {
    const engine::Clock::TimePoint now = engine::Clock::Now();
    for (auto later : {std::chrono::hours(0), std::chrono::hours(23)}) {
        test.Counts().DailyClaimed();
        test.Counts().DailyPaid(now + later);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenInvariant,
    ::testing::Values(
        Fault{"BalanceSetBehindTheLedger", [](auto& test) { test.red->ChangeAmount(500); }, {"ledger"}},
        Fault{
            "BalanceBelowZero", [](auto& test) { test.red->ChangeAmount(-5); }, {"coinBelowZero", "ledger"}},
        Fault{"StoreAboveItsMaximum", [](auto& test) { test.store->SetLevel(4); }, {"levelAboveMax"}},
        Fault{"SwitchAboveOn", [](auto& test) { test.toggle->SetLevel(3); }, {"levelAboveMax"}},
        Fault{"RewardWithoutItsDiamonds",
              [](auto& test) { test.Counts().Priced(CoinType::Diamond, 30); },
              {"diamondPrice"}},
        Fault{"DiamondsTakenWithoutAReward",
              [](auto& test) { test.diamond->AddAmountNow(-30); },
              {"diamondPrice"}},
        Fault{"TwoAscensionsInOneScene", TwoAscensionsInOneScene, {"ascensionReward", "ascensionReward"}},
        Fault{"AnAbsencePaidTwice", AnAbsencePaidTwice, {"absencePayout"}},
        Fault{"ADailyRewardPaidTwiceInADay", ADailyRewardPaidTwiceInADay, {"dailyReward"}}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A grant and its debit a few frames apart are one purchase, in either order.
TEST_F(InvariantCheckTest, ADebitThatFollowsItsGrantWithinTheLagIsNoViolation) {
    Counts().Priced(CoinType::Diamond, 30);
    for (int frame = 0; frame < 5; ++frame) Frame();
    ASSERT_TRUE(diamond->AddAmountNow(-30));
    ASSERT_TRUE(diamond->AddAmountNow(-20));
    for (int frame = 0; frame < 5; ++frame) Frame();
    Counts().Priced(CoinType::Diamond, 20);
    for (int frame = 0; frame < 3 * static_cast<int>(InvariantCheck::diamondLagFrames); ++frame) Frame();
    EXPECT_EQ(check.ViolationCount(), 0) << ::testing::PrintToString(Rules());
}

}  // namespace
