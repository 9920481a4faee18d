#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/progress/Achievement.h"
#include "game/progress/AchievementManager.h"
#include "game/save/PlayerData.h"

namespace {

using Badge = std::vector<bool>;

// The game scene with one achievement on the Carrot sold count (tiers 10, 100, 1000, five diamonds each),
// and a record of every refresh of the achievement badge.
class AchievementStartTest : public game::testing::GameSceneTest {
public:
    void OnBadge(bool canClaim) { badge.push_back(canClaim); }

protected:
    AchievementStartTest() {
        const ActionList reward{{"GetDiamond", std::int64_t{5}}};
        auto& achievements = catalogue->gameData.achievements;
        achievements.push_back(
            std::make_unique<Achievement>("Carrots", "Carrot", "Carrot", 10, 10, 3, reward));
        carrots = achievements.back().get();
        GameManager::AchievementNotification().Add({this, &AchievementStartTest::OnBadge});
    }

    Achievement* carrots = nullptr;
    Badge badge;
};

TEST_F(AchievementStartTest, TheBadgeIsRefreshedAtStartUpAtEveryPeriodicSaveAndWhenTheScreenIsShown) {
    Start();
    Frames(1);
    EXPECT_EQ(badge, Badge{false});
    EXPECT_NE(playerData.flags.Find("Carrot10Achievement"), nullptr) << "the achievement was not loaded";

    PlayerData::AddFlagScore("Carrot", 10);
    EXPECT_TRUE(carrots->IsCurrentAchieveCanClaim());
    EXPECT_EQ(badge, Badge{false});  // a flag update alone does not refresh it
    Manager().time = 0;
    Frames(1);
    EXPECT_EQ(badge, (Badge{false, true}));

    engine::GameObject& screen = engine.scene().CreateObject("AchievementScreen");
    screen.AddComponent<AchievementManager>();
    EXPECT_EQ(badge, (Badge{false, true, true}));
    ASSERT_TRUE(carrots->ClaimFirst());
    screen.SetActive(false);
    screen.SetActive(true);
    EXPECT_EQ(badge, (Badge{false, true, true, false}));
}

TEST_F(AchievementStartTest, AClaimOutlivesASaveAndAReloadOfTheScene) {
    Start();
    Frames(2);
    PlayerData::AddFlagScore("Carrot", 150);
    ASSERT_TRUE(carrots->ClaimFirst());
    Frames(2);
    GameManager::Save().Invoke();
    engine.LoadScene(gameSceneName);
    Frames(2);
    EXPECT_TRUE(carrots->achieve[0].IsClaimed);
    EXPECT_TRUE(carrots->IsCurrentAchieveCanClaim());
    EXPECT_EQ(badge.back(), true);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 5);
}

}  // namespace
