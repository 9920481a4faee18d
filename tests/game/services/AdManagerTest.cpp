#include <gtest/gtest.h>
#include <algorithm>

#include <string>

#include "AdSceneTest.h"
#include "engine/core/CallbackList.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/progress/AutomationManager.h"
#include "game/save/PlayerData.h"
#include "game/services/AdManager.h"
#include "game/services/EventObject.h"
#include "game/services/ServiceStatistics.h"

namespace {

using engine::BigInteger;

class AdManagerTest : public game::testing::AdSceneTest {
protected:
    static engine::RewardedAd& Ad(AdType kind) {
        for (auto& [adKind, ad] : Ads().RewardedAds) {
            if (adKind == kind) return *ad;
        }
        throw std::logic_error("no ad of that kind");
    }
    static ServiceStatistics::AdCounts& Counts(AdType kind) {
        return GameContext::Current().Get<ServiceStatistics>().ads[kind];
    }
    static BigInteger Diamonds() { return GameManager::FindCoin(CoinType::Diamond)->Amount(); }

    // Runs frames until the ad of that kind has paid, so that the test stands on the frame of the reward.
    void UntilEarned(AdType kind) {
        // Comparing with the count at the start lets the helper serve a second ad of the same
        // kind. After 600 frames, ten seconds, it gives up; the failed assertion leaves only this
        // helper, and the calling test runs on.
        const int before = Counts(kind).earned;
        for (int frame = 0; frame < 600 && Counts(kind).earned == before; ++frame) Frames(1);
        ASSERT_EQ(Counts(kind).earned, before + 1);
    }

    // Counts the invocations of the game manager's Save list.
    void CountSaves() {
        // Counts only the saves after this call, so tests make it once the start-up is over.
        GameManager::Save().Add(engine::Callback<>::Keyed(this, 1, [this] { ++saves; }));
    }

    int saves = 0;
};

// While the ad is open the automation is held (adOpen), from its opening to its closing.
TEST_F(AdManagerTest, ALoadedAdIsShownAtOnceWithoutTheLoadingPopupAndHoldsTheAutomationWhileOpen) {
    StartAds();
    Seconds(4);
    ASSERT_TRUE(Ad(AdType::Diamond).IsLoaded());
    Ads().ShowReawrd(AdType::Diamond);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Ads().waitToLoad, AdType::Default);
    // ShowReawrd only asks for the ad; the opening comes with the next frame.
    EXPECT_FALSE(Ads().adOpen);
    Frames(1);
    EXPECT_TRUE(Ads().adOpen);
    EXPECT_FALSE(AutomationManager::instance()->isCalculate);
    EXPECT_EQ(Counts(AdType::Diamond).shown, 1);
    // The ad plays for one second, 60 frames. The opening frame and these 54 are still inside it;
    // the next 12 reach frame 67, past its end.
    Seconds(0.9);
    EXPECT_TRUE(Ads().adOpen);
    Seconds(0.2);
    EXPECT_FALSE(Ads().adOpen);
    EXPECT_TRUE(AutomationManager::instance()->isCalculate);
    EXPECT_EQ(Counts(AdType::Diamond).earned, 1);
}

// Without the network the start-up pass loads nothing; the test then loads the ad itself, as a later pass
// would.
TEST_F(AdManagerTest, AnUnloadedAdWaitsBehindTheLoadingPopupAndIsShownWhenItLoads) {
    engine::Network::SetReachable(false);
    StartAds(4);
    Frames(2);
    Ads().ShowReawrd(AdType::Diamond);
    EXPECT_EQ(Popup(), "PopupWindowLoad");
    EXPECT_EQ(PopupText(), Ads().loadMessage);
    EXPECT_EQ(Ads().waitToLoad, AdType::Diamond);
    engine::Network::SetReachable(true);
    Ad(AdType::Diamond).LoadAd({});
    // Loading takes 4 s, or 240 frames: after 234 the request still waits, after 246 the ad is
    // open.
    Seconds(3.9);
    EXPECT_FALSE(Ads().adOpen);
    EXPECT_EQ(Popup(), "PopupWindowLoad");
    Seconds(0.2);
    EXPECT_TRUE(Ads().adOpen);
    Seconds(0.3);
    EXPECT_EQ(Popup(), "") << "the opening closes the loading popup";
}

TEST_F(AdManagerTest, ACancelledWaitShowsNothingWhenTheAdLoads) {
    // Each way of cancelling has its own kind of ad, because the first ad is loaded when its round
    // ends and a new request for it would not have to wait.
    const struct {
        const char* how;
        void (*cancel)();
        AdType kind;
    } cancels[] = {
        {"Cancel", [] { Ads().Cancel(); }, AdType::Price},
        {"CancelLoadAd", [] { EventObject::Shared().CancelLoadAd(); }, AdType::Daily},
    };
    // The start-up pass must run without the network, or the ads would load by themselves. It
    // comes back for the test's own LoadAd calls.
    engine::Network::SetReachable(false);
    StartAds(4);
    Frames(2);
    engine::Network::SetReachable(true);
    for (const auto& cancel : cancels) {
        Ads().ShowReawrd(cancel.kind);
        cancel.cancel();
        EXPECT_EQ(Ads().waitToLoad, AdType::Default) << cancel.how;
        Ad(cancel.kind).LoadAd({});
        Seconds(4.5);
        EXPECT_TRUE(Ad(cancel.kind).IsLoaded()) << cancel.how;
        EXPECT_EQ(Counts(cancel.kind).shown, 0) << cancel.how;
    }
}

TEST_F(AdManagerTest, AWaitGivesUpAfterTenSecondsWithTheErrorPopupAndALaterLoadShowsNothing) {
    engine::Network::SetReachable(false);
    StartAds(1);
    Frames(2);
    Ads().ShowReawrd(AdType::Daily);
    // The limit runs from the request: 594 frames fall short of the 600 in ten seconds, 606 are
    // past it.
    Seconds(9.9);
    EXPECT_EQ(Ads().waitToLoad, AdType::Daily);
    Seconds(0.2);
    EXPECT_EQ(Ads().waitToLoad, AdType::Default);
    EXPECT_EQ(Popup(), "PopupWindowMessage");
    EXPECT_EQ(PopupText(), Ads().errorMessage);
    engine::Network::SetReachable(true);
    Ad(AdType::Daily).LoadAd({});
    Seconds(2);
    EXPECT_EQ(Counts(AdType::Daily).shown, 0);
}

TEST_F(AdManagerTest, AFailedLoadOfTheAwaitedAdEndsTheWaitAtOnce) {
    units.at("diamond").failureRate = 1;
    StartAds(0.5);
    Frames(1);
    Ads().ShowReawrd(AdType::Diamond);
    // Well below the ten-second limit, so the end of the wait must come from the failed load.
    Seconds(3);
    EXPECT_EQ(Ads().waitToLoad, AdType::Default);
    EXPECT_EQ(PopupText(), Ads().errorMessage);
    EXPECT_GE(Counts(AdType::Diamond).failed, 1);
}

// Failures set the retry flag again, so a pass comes every 10 seconds, each asking for the four ads.
TEST_F(AdManagerTest, LoadPassesComeEveryTenSecondsWhileTheRetryFlagIsSet) {
    for (auto& [id, unit] : units) unit.failureRate = 1;
    engine::LogCapture log;
    StartAds(0.5);
    Seconds(25);
    // Passes at 0, 10 and 20 s fit into the 25 s: three times four ads make 12 requests, and a
    // single ad fails three times.
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "LoadAd()"), 12);
    EXPECT_EQ(Counts(AdType::IdleReward).failed, 3);
}

TEST_F(AdManagerTest, WithoutTheNetworkAPassEveryTenSecondsRequestsNothing) {
    engine::Network::SetReachable(false);
    engine::LogCapture log;
    StartAds();
    Seconds(25);
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "LoadAd()"), 0);
    EXPECT_TRUE(Ads().loadRetry);
    EXPECT_GT(Ads().loadTime, 4) << "the third pass started at 20 s";
    EXPECT_LT(Ads().loadTime, 6);
}

TEST_F(AdManagerTest, APassThatFindsAllFourLoadedRequestsNothingAndClearsTheRetryFlag) {
    engine::LogCapture log;
    StartAds();
    Seconds(5);
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "LoadAd()"), 4);
    EXPECT_FALSE(Ads().loadRetry);
    // At 5 s the ten-second countdown blocks this call. At 11 s the same call sets the flag, and
    // the pass in the next frame finds everything loaded, so the count of requests stays at 4.
    Ads().LoadReady();
    EXPECT_FALSE(Ads().loadRetry) << "the countdown to the next pass still runs";
    Seconds(6);
    Ads().LoadReady();
    EXPECT_TRUE(Ads().loadRetry);
    Frames(1);
    EXPECT_FALSE(Ads().loadRetry);
    EXPECT_EQ(log.Count(engine::Log::Level::Info, "LoadAd()"), 4);
}

// The save at once comes before the diamonds' addition has settled; the one a second later holds them.
TEST_F(AdManagerTest, TenDiamondsAreAPlainRewardThatSavesAtOnceWithinASecondAndThreeSecondsLater) {
    StartAds();
    Seconds(4);
    CountSaves();
    const BigInteger before = Diamonds();
    Ads().ShowReawrd(AdType::Diamond);
    UntilEarned(AdType::Diamond);
    EXPECT_EQ(saves, 1);
    Frames(2);
    EXPECT_EQ(Diamonds() - before, 10);
    EXPECT_EQ(PopupText(), "<sprite=8>10" + Ads().diamondEarned);
    Seconds(1);
    EXPECT_EQ(saves, 2);
    Seconds(1.9);
    EXPECT_EQ(saves, 2);
    Seconds(0.2);
    EXPECT_EQ(saves, 3);
    Seconds(3);
    EXPECT_FALSE(PlayerData::Current().DailyRewardTime());
    EXPECT_EQ(GameContext::Current().Get<ServiceStatistics>().reviewRequests, 0);
}

TEST_F(AdManagerTest, ThirtyDiamondsAreTheDailyRewardRecordedAFrameLaterWithAReviewFiveSecondsLater) {
    StartAds();
    Seconds(4);
    const BigInteger before = Diamonds();
    Ads().ShowReawrd(AdType::Daily);
    UntilEarned(AdType::Daily);
    EXPECT_FALSE(PlayerData::Current().DailyRewardTime());
    Frames(1);
    EXPECT_EQ(PlayerData::Current().DailyRewardTime(), engine::Clock::Now());
    Frames(1);
    EXPECT_EQ(Diamonds() - before, 30);
    EXPECT_EQ(PopupText(), "<sprite=8>30" + Ads().diamondEarned);
    const int& requests = GameContext::Current().Get<ServiceStatistics>().reviewRequests;
    Seconds(4.8);
    EXPECT_EQ(requests, 0);
    Seconds(0.2);
    EXPECT_EQ(requests, 1);
}

// Without a boost (a negative time, -1 in a new game) two hours are 7200 s, not 7199; with one they add on
// to what is left, which counts down while the ad plays.
TEST_F(AdManagerTest, ThePriceRewardAddsItsHoursToTheBoost) {
    StartAds();
    Seconds(4);
    struct Case {
        float before;
        float after;
        float tolerance;
    };
    // The first case is read on the frame of the reward and allows no tolerance. The second gives
    // 100 + 7200 = 7300, less the second or so that runs off while the ad plays.
    for (const Case& c : {Case{-1, 7200, 0}, Case{100, 7300, 3}}) {
        PlayerData::Current().priceAdRemainingTime = c.before;
        Ads().ShowReawrd(AdType::Price);
        UntilEarned(AdType::Price);
        EXPECT_NEAR(PlayerData::Current().priceAdRemainingTime, c.after, c.tolerance) << c.before;
        Frames(1);
        EXPECT_EQ(PopupText(), "2" + Ads().priceEarned);
        Seconds(11);  // the next load pass
    }
}

TEST_F(AdManagerTest, TheIdleRewardPaysThePendingEarningsASecondTimeThenClearsThem) {
    StartAds();
    Seconds(4);
    Coin& red = *GameManager::FindCoin(CoinType::Red);
    // Set by hand in place of an absence. The ad must add exactly these 500 to the balance and
    // leave nothing that could be paid again.
    red.temporaryAmount = 500;
    const BigInteger before = red.Amount();
    Watch(AdType::IdleReward);
    EXPECT_EQ(red.Amount() - before, 500);
    EXPECT_EQ(red.temporaryAmount, 0);
    EXPECT_EQ(PopupText(), Ads().idleEarned);
}

TEST_F(AdManagerTest, AnUnknownRewardTypeSavesAndShowsNoPopup) {
    units.at("diamond").rewardType = "Gold";
    StartAds();
    Seconds(4);
    CountSaves();
    const BigInteger before = Diamonds();
    Ads().ShowReawrd(AdType::Diamond);
    UntilEarned(AdType::Diamond);
    Seconds(3.5);
    EXPECT_EQ(saves, 3) << "at once, within a second and three seconds later";
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(Diamonds(), before);
}

}  // namespace
