#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "AdSceneTest.h"
#include "engine/core/CallbackList.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/services/ReviewManager.h"
#include "game/services/ServiceStatistics.h"

namespace {

using engine::BigInteger;

class ReviewManagerTest : public game::testing::AdSceneTest {
protected:
    // Gives the milestone flags these Earth-layer scores as the save is read, before the review manager
    // looks at them.
    void StartWithEarthScores(int redCoinModSun, int allModEarth, int diamondTotal) {
        // Kept in a member because the callback registered on the Load list outlasts this call.
        setScores = [=] {
            PlayerData::GetFlag("RedCoinModSun")->SetEarthScore(redCoinModSun);
            PlayerData::GetFlag("AllModEarth")->SetEarthScore(allModEarth);
            PlayerData::GetFlag("DiamondTotalAmount")->SetEarthScore(diamondTotal);
        };
        StartAds();
        // Has to be registered before the first frame, in which the loading and the manager's
        // first look at the flags take place.
        GameManager::Load().Add(engine::Callback<>::Keyed(this, 1, [this] { setScores(); }));
        Frames(1);
    }

    static void Reach(const char* flag, int earthScore) {
        Flag* reached = PlayerData::GetFlag(flag);
        reached->SetEarthScore(earthScore);
        reached->CallBack();
    }
    static int Requests() { return GameContext::Current().Get<ServiceStatistics>().reviewRequests; }

    std::function<void()> setScores;
};

TEST_F(ReviewManagerTest, AMilestoneAsksOnceThreeSecondsAfterItIsReached) {
    StartWithEarthScores(0, 0, 0);
    // One below the milestone of 500, so no request may follow; 510 then passes it.
    Reach("DiamondTotalAmount", 499);
    Seconds(4);
    EXPECT_EQ(Requests(), 0);
    Reach("DiamondTotalAmount", 510);
    Seconds(2.9);
    EXPECT_EQ(Requests(), 0);
    Seconds(0.2);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(reviews.Launched(), 1);
    EXPECT_EQ(PlayerData::Current().ReviewRequestTime(), engine::Clock::Now());
    Reach("DiamondTotalAmount", 600);
    Seconds(4);
    EXPECT_EQ(Requests(), 1) << "a fired milestone is no longer watched";
}

TEST_F(ReviewManagerTest, MilestonesPassedBeforeTheStartAreNotWatched) {
    // Two milestones start out as passed, with 500 itself counting as passed. AllModEarth is left
    // at 0 and is the one that can still ask.
    StartWithEarthScores(1, 0, 500);
    Reach("RedCoinModSun", 2);
    Reach("DiamondTotalAmount", 900);
    Seconds(4);
    EXPECT_EQ(Requests(), 0);
    Reach("AllModEarth", 1);
    Seconds(4);
    EXPECT_EQ(Requests(), 1);
}

TEST_F(ReviewManagerTest, AFailingServiceStillRecordsTheTimeOfTheRequest) {
    reviews.SetFails(true);
    StartWithEarthScores(0, 0, 0);
    ReviewManager::instance()->RequestReview();
    Frames(2);
    EXPECT_EQ(PlayerData::Current().ReviewRequestTime(), engine::Clock::Now());
    EXPECT_EQ(GameContext::Current().Get<ServiceStatistics>().reviewErrors, 1);
    EXPECT_EQ(reviews.Launched(), 0);
}

// Coming back a day after the last request gets the game manager ready; it asks 60 seconds later, once.
TEST_F(ReviewManagerTest, TheDailyRepeatAsksSixtySecondsAfterReadyToReviewAndOnceForTwoCalls) {
    // All three milestones count as passed, so every request comes from the daily repeat. The
    // first call is 59.9 s old at the first check and 60.1 s at the second. A countdown of the
    // second call's own would end at 90 s, which the last 60 s cover.
    StartWithEarthScores(1, 1, 500);
    Manager().ReadyToReview();
    Seconds(30);
    Manager().ReadyToReview();
    Seconds(29.9);
    EXPECT_EQ(Requests(), 0);
    Seconds(0.2);
    EXPECT_EQ(Requests(), 1);
    Seconds(60);
    EXPECT_EQ(Requests(), 1);
}

}  // namespace
