#include <gtest/gtest.h>

#include <memory>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementManager.h"
#include "game/save/PlayerData.h"

namespace {

// The game scene with one achievement on the Carrot sold count (tiers 10, 100, 1000, five diamonds each),
// and the achievement badge, an image that no tab gates; it starts shown, so a refresh that hides it shows.
class AchievementStartTest : public game::testing::GameSceneTest {
protected:
    AchievementStartTest() {
        const ActionList reward{{"GetDiamond", std::int64_t{5}}};
        auto& achievements = catalogue->gameData.achievements;
        achievements.push_back(
            std::make_unique<Achievement>("Carrots", "Carrot", "Carrot", 10, 10, 3, reward));
        // The catalogue owns the achievement, and the last test still uses this pointer after the
        // scene is reloaded.
        carrots = achievements.back().get();
    }

    // Builds the scene and gives its game manager the badge, before the start routine runs.
    void StartWithBadge() {
        Start();
        badge = &engine.scene().CreateObject("AchievementNotification").AddComponent<engine::Image>();
        Manager().achievementNotification = badge;
    }

    Achievement* carrots = nullptr;
    engine::Image* badge = nullptr;
};

TEST_F(AchievementStartTest, TheBadgeIsRefreshedAtStartUpAtEveryPeriodicSaveAndWhenTheScreenIsShown) {
    StartWithBadge();
    Frames(1);
    EXPECT_FALSE(badge->enabled()) << "nothing to claim at start-up";
    EXPECT_NE(playerData.flags.Find("Carrot10Achievement"), nullptr) << "the achievement was not loaded";

    PlayerData::AddFlagScore("Carrot", 10);
    EXPECT_TRUE(carrots->IsCurrentAchieveCanClaim());
    EXPECT_FALSE(badge->enabled()) << "a flag update alone does not refresh it";
    Manager().time = 0;
    Frames(1);
    EXPECT_TRUE(badge->enabled()) << "the periodic save refreshes it";

    // Hidden by hand, so the next check can pass only if adding the component refreshes the badge;
    // no frame runs in between.
    badge->SetEnabled(false);
    engine::GameObject& screen = engine.scene().CreateObject("AchievementScreen");
    screen.AddComponent<AchievementManager>();
    EXPECT_TRUE(badge->enabled()) << "showing the screen refreshes it";
    // The total is 10, so claiming tier 10 leaves 100 as the current tier, out of reach, and the
    // next refresh must hide the badge.
    ASSERT_TRUE(carrots->ClaimFirst());
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_FALSE(badge->enabled());
}

TEST_F(AchievementStartTest, ASceneWithoutABadgeRefreshesNothing) {
    Start();
    Frames(1);
    PlayerData::AddFlagScore("Carrot", 10);
    Manager().time = 0;
    Frames(1);
    Manager().AchievementNotificationUpdate();
    EXPECT_TRUE(carrots->IsCurrentAchieveCanClaim());
}

TEST_F(AchievementStartTest, AClaimOutlivesASaveAndAReloadOfTheScene) {
    Start();
    Frames(2);
    // 150 reaches tiers 10 and 100; the single claim below takes 10 and leaves 100 claimable,
    // which is why the badge must come on after the reload.
    PlayerData::AddFlagScore("Carrot", 150);
    ASSERT_TRUE(carrots->ClaimFirst());
    Frames(2);
    GameManager::Save().Invoke();
    engine.LoadScene(gameSceneName);
    // The badge is an object of the scene, so the reloaded scene needs one of its own.
    badge = &engine.scene().CreateObject("AchievementNotification").AddComponent<engine::Image>();
    badge->SetEnabled(false);
    Manager().achievementNotification = badge;
    Frames(2);
    EXPECT_TRUE(carrots->achieve[0].IsClaimed);
    EXPECT_TRUE(carrots->IsCurrentAchieveCanClaim());
    EXPECT_TRUE(badge->enabled());
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 5);
}

}  // namespace
