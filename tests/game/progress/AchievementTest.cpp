/*
 * Tests one Achievement directly against a player record, without a game scene. A test sets the
 * tiers, raises the Carrot flag and calls Loaded, which sorts the tiers, works out the unlock and
 * picks up earlier claims; ClaimFirst then takes the lowest open tier, pays its reward and marks a
 * claim flag. Since claims are kept in the record's flags and not just in the tiers, the tests can
 * swap or ascend the record and load again. Handlers in the fixture note what the achievement
 * reports, so both the values and the number of calls are checked. The last test covers the
 * constructor that generates tiers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTest.h"
#include "game/progress/Achievement.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"

namespace {

using engine::BigInteger;

const ActionList fiveDiamonds{{"GetDiamond", std::int64_t{5}}};

// An achievement on the Carrot sold count with the given tiers, each paying five diamonds, and the Diamond
// coin those pay into.
class AchievementTest : public game::testing::GameTest {
public:
    // The handlers are public because a test body is a class derived from the fixture, and C++
    // does not let it form &AchievementTest::OnUnlock for a protected member. The value is read
    // during the call, so the list shows what a listener would have seen at that moment.
    void OnUnlock() { unlockedWhenTold.push_back(carrots.IsUnlocked); }
    void OnCurrentAchieve(bool canClaim) { canClaimTold.push_back(canClaim); }

protected:
    AchievementTest() : diamond(AddCoin(CoinType::Diamond)) {
        diamond.Load("0", true);
        // This id names the flag that is counted and also begins the claim flags: tier 10 is
        // recorded under Carrot10Achievement.
        carrots.flagID = "Carrot";
    }

    void SetTiers(const std::vector<std::string>& thresholds) {
        // Building the tiers afresh also drops their IsClaimed marks, so a loop can reuse the same
        // achievement.
        carrots.achieve.clear();
        for (const std::string& threshold : thresholds) {
            Achieve tier;
            tier.achieveScore = threshold;
            tier.reward = fiveDiamonds;
            carrots.achieve.push_back(tier);
        }
    }

    std::vector<std::string> Thresholds() const {
        std::vector<std::string> thresholds;
        for (const Achieve& tier : carrots.achieve) thresholds.push_back(tier.achieveScore);
        return thresholds;
    }

    // CurrentAchieve gives null once no unclaimed tier is left, which reads here as "none".
    std::string Current() const {
        const Achieve* current = carrots.CurrentAchieve();
        return current ? current->achieveScore : "none";
    }

    // In a test body, this has the type of the derived test class; the handlers need a pointer of
    // the type their member functions belong to.
    AchievementTest* Self() { return this; }  // the fixture, as its handlers' owner
    static Flag& Carrot() { return *PlayerData::GetFlag("Carrot"); }

    // A restart: the save's text read into a new record, which the game then loads from.
    void Restart() {
        const std::string text = SaveFile::ToText(playerData);
        // The new record is held by the fixture because PlayerData keeps using it after this
        // method returns. If the ASSERT below fails, it leaves just this helper: the current
        // record stays as it was and the calling test goes on.
        restarted = std::make_unique<PlayerData>();
        ASSERT_EQ(SaveFile::Apply(text, *restarted), std::nullopt);
        PlayerData::SetCurrent(restarted.get());
    }

    // Puts the flags of the current record through the ascension directly, without a manager or a
    // scene reload.
    static void Ascend(AscensionType type) {
        FlagList& flags = PlayerData::Current().flags;
        for (std::size_t i = 0; i < flags.size(); ++i) flags.at(i).Ascension(type);
    }

    Coin& diamond;
    std::unique_ptr<PlayerData> restarted;
    Achievement carrots;
    std::vector<bool> unlockedWhenTold;
    std::vector<bool> canClaimTold;
};

TEST_F(AchievementTest, TiersAreClaimedOnceEachInThresholdOrder) {
    struct Case {
        std::string name;
        std::vector<std::string> tiers;  // as the designer lists them
        int sold;                        // the Carrot flag's lifetime total
        std::vector<std::string> sorted;
        bool unlocked;
        std::vector<bool> claims;  // successive ClaimFirst results
        std::string currentAfter;
        std::vector<std::string> claimFlags;  // set to 1 by the claims
    };
    // In the first case 150 passes 10 and 100, so two claims succeed, the third fails at 1000, and
    // 1000 stays current. The case with a total of 10 and a tier at 10 shows that reaching a
    // threshold exactly is enough.
    const std::vector<Case> cases{
        {"the total passes two of three tiers",
         {"10", "100", "1000"},
         150,
         {"10", "100", "1000"},
         true,
         {true, true, false},
         "1000",
         {"Carrot10Achievement", "Carrot100Achievement"}},
        {"tiers given out of order",
         {"1000", "10", "100"},
         150,
         {"10", "100", "1000"},
         true,
         {true, true, false},
         "1000",
         {"Carrot10Achievement", "Carrot100Achievement"}},
        {"every tier reached", {"10"}, 10, {"10"}, true, {true, false}, "none", {"Carrot10Achievement"}},
        // An unreadable threshold counts as 0 and is emptied, so its claim flag loses the threshold from its
        // id.
        {"a threshold that does not parse",
         {"100", "ten"},
         50,
         {"", "100"},
         true,
         {true, false},
         "100",
         {"CarrotAchievement"}},
        // Nothing sold: locked, though a tier at 0 is achieved and can be claimed.
        {"a tier at 0 with nothing sold",
         {"0", "10"},
         0,
         {"0", "10"},
         false,
         {true, false},
         "10",
         {"Carrot0Achievement"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record, so totals and claim flags from the case before must go
        // before the new tiers are loaded.
        playerData.flags.Clear();
        SetTiers(c.tiers);
        if (c.sold > 0) Carrot().AddFlag(c.sold);
        // Has to follow the tiers and the total: the sorted order and the unlock checked below are
        // results of this call.
        carrots.Loaded();
        EXPECT_EQ(Thresholds(), c.sorted);
        EXPECT_EQ(carrots.IsUnlocked, c.unlocked);
        std::vector<bool> claims;
        for (std::size_t i = 0; i < c.claims.size(); ++i) claims.push_back(carrots.ClaimFirst());
        EXPECT_EQ(claims, c.claims);
        EXPECT_EQ(Current(), c.currentAfter);
        std::vector<std::string> claimed;
        for (std::size_t i = 0; i < playerData.flags.size(); ++i) {
            const Flag& flag = playerData.flags.at(i);
            // A claim flag has the score 1. The Carrot flag is left out by id because it holds the
            // total, and the diamond totals are multiples of five.
            if (flag.Score() == 1 && flag.id != "Carrot") claimed.push_back(flag.id);
        }
        EXPECT_EQ(claimed, c.claimFlags);
    }
}

TEST_F(AchievementTest, TheNextTierOpensWhenTheTotalReachesItsThreshold) {
    SetTiers({"10", "100"});
    carrots.CurrentAchieveUpdate.Add({Self(), &AchievementTest::OnCurrentAchieve});
    carrots.Loaded();
    EXPECT_FALSE(carrots.IsCurrentAchieveCanClaim());
    // 99 opens tier 10 but falls one short of 100, so after the claim the current tier moves on
    // and cannot be claimed yet.
    Carrot().AddFlag(99);
    ASSERT_TRUE(carrots.ClaimFirst());
    EXPECT_EQ(Current(), "100");
    EXPECT_FALSE(carrots.IsCurrentAchieveCanClaim());
    Carrot().AddFlag(1);
    EXPECT_TRUE(carrots.IsCurrentAchieveCanClaim());
    ASSERT_TRUE(carrots.ClaimFirst());
    EXPECT_FALSE(carrots.IsCurrentAchieveCanClaim());
    EXPECT_FALSE(carrots.ClaimFirst());
    // The list below ends in a single false, so this further sale must not report the finished
    // achievement a second time.
    Carrot().AddFlag(1);
    // Nothing sold at load tells nothing; then 99 (tier 10 open), 100 (tier 100 open), and all claimed.
    EXPECT_EQ(canClaimTold, (std::vector<bool>{true, true, false}));
}

// A list row refreshes on UnlockUpdate and reads IsUnlocked: it must read true by then.
TEST_F(AchievementTest, UnlocksOnTheFirstPositiveTotalAgainAfterEveryLoad) {
    SetTiers({"10"});
    carrots.UnlockUpdate.Add({Self(), &AchievementTest::OnUnlock});
    carrots.Loaded();
    EXPECT_FALSE(carrots.IsUnlocked);
    Carrot().AddFlag(1);
    // The second sale must not report the unlock again; one entry is expected after both.
    Carrot().AddFlag(1);
    EXPECT_EQ(unlockedWhenTold, (std::vector<bool>{true}));
    // The total is already 2, so the unlock is reported by the load itself, without a further
    // sale.
    carrots.Loaded();
    EXPECT_EQ(unlockedWhenTold, (std::vector<bool>{true, true}));
    EXPECT_TRUE(carrots.IsUnlocked);
}

TEST_F(AchievementTest, AClaimPaysItsDiamondsOnce) {
    SetTiers({"10", "100"});
    // Exactly the first threshold, with the second out of reach, so the repeated claim must fail
    // and pay nothing.
    Carrot().AddFlag(10);
    carrots.Loaded();
    ASSERT_TRUE(carrots.ClaimFirst());
    EXPECT_FALSE(carrots.ClaimFirst());
    // The reward is checked after frames have run, both in the coin's balance and in its lifetime
    // total.
    Frames(2);
    EXPECT_EQ(diamond.Amount(), 5);
    EXPECT_EQ(PlayerData::GetFlag("DiamondTotalAmount")->AchievedScore(), 5);
}

// Claims live in flags of their own, whose lifetime totals no restart or ascension lowers.
TEST_F(AchievementTest, ClaimsSurviveARestartAndBothAscensions) {
    enum class Reset { Restart, Sun, Earth };
    for (Reset reset : {Reset::Restart, Reset::Sun, Reset::Earth}) {
        SCOPED_TRACE(static_cast<int>(reset));
        // The Restart pass leaves its own record current, so each pass goes back to the fixture's
        // record before clearing and filling it.
        PlayerData::SetCurrent(&playerData);
        playerData.flags.Clear();
        SetTiers({"10", "100", "1000"});
        Carrot().AddFlag(150);
        carrots.Loaded();
        ASSERT_TRUE(carrots.ClaimFirst());
        if (reset == Reset::Restart) Restart();
        if (reset == Reset::Sun) Ascend(AscensionType::Sun);
        if (reset == Reset::Earth) Ascend(AscensionType::Earth);
        carrots.Loaded();
        EXPECT_TRUE(carrots.achieve[0].IsClaimed);
        EXPECT_EQ(Current(), "100");
        // Tier 100 can still be claimed because the lifetime total stays at 150 through each
        // reset; the next call fails since 1000 is not reached.
        EXPECT_TRUE(carrots.ClaimFirst());
        EXPECT_FALSE(carrots.ClaimFirst());
    }
    Frames(2);
    // Three resets with two claims each at five diamonds make 30; a tier paid again after a reset
    // would raise this.
    EXPECT_EQ(diamond.Amount(), 3 * 2 * 5);
}

TEST(AchievementGenerator, ThresholdsGrowByTheFrequencyAndPayTheDefaultReward) {
    // Starting at 10 with a factor of 10 and a count of 4 gives 10, 100, 1000 and 10000. A count
    // of 0, checked at the end, gives no tiers.
    const Achievement generated("Carrots", "Carrot", "Carrot", 10, 10, 4, fiveDiamonds);
    std::vector<std::string> thresholds;
    for (const Achieve& tier : generated.achieve) {
        thresholds.push_back(tier.achieveScore);
        EXPECT_EQ(tier.reward.size(), 1u);
    }
    EXPECT_EQ(thresholds, (std::vector<std::string>{"10", "100", "1000", "10000"}));
    EXPECT_EQ(generated.GetRewardAmount(), 5);
    EXPECT_TRUE(Achievement("Carrots", "Carrot", "Carrot", 10, 10, 0, fiveDiamonds).achieve.empty());
}

}  // namespace
