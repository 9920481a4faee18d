#include <gtest/gtest.h>

#include <chrono>

#include "AdSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/services/EventObject.h"
#include "game/ui/PopupWindow.h"

namespace {

using engine::BigInteger;
using std::chrono::hours;

// A day of play compressed by moving the clock: the daily reward taken through its ad and offered again a
// day later at the next minute's check, a price-boost ad watched, and an absence paid twice through the
// idle-reward ad of its popup.
class DayOfPlayTest : public game::testing::AdSceneTest {
protected:
    void StartTheDay() {
        StartAds();
        dailyButton = &Child(*canvas, "DailyButton", {0.8f, 0.8f}, {0.9f, 0.85f});
        ui->dailyButton = dailyButton;
        ui->dailyUnlockFlag.id = "DailyUnlock";
        ui->dailyUnlockFlag.score = "1";
        OfflineManager::instance()->rewardPopup =
            game::testing::PopupTemplate("PopupWindowOfflineReward", "TimeText");
        Frames(1);
        PlayerData::SetFlag("DailyUnlock", 1);
    }

    // The application is left for `away` and comes back; the frames of the payment and its popup run.
    void Leave(std::chrono::seconds away) {
        const std::int64_t frame = engine::Time::frameCount() + 1;
        platform.SetFocus(frame, false);
        Frames(1);
        clock.Advance(away);
        platform.SetFocus(frame + 1, true);
        Frames(4);
    }

    static BigInteger Amount(CoinType type) { return GameManager::FindCoin(type)->Amount(); }

    engine::GameObject* dailyButton = nullptr;
};

TEST_F(DayOfPlayTest, DailyRewardPriceBoostAndADoubledAbsence) {
    StartTheDay();
    Seconds(61);
    ASSERT_TRUE(dailyButton->activeSelf()) << "offered at the first minute's check";

    const BigInteger diamonds = Amount(CoinType::Diamond);
    EventObject::Shared().DailyReward();
    Seconds(2);
    EXPECT_EQ(Amount(CoinType::Diamond) - diamonds, 30);
    EXPECT_FALSE(dailyButton->activeSelf()) << "taken: hidden for a day";

    clock.Advance(hours(24));
    Seconds(30);
    EXPECT_FALSE(dailyButton->activeSelf()) << "not before the next minute's check";
    Seconds(31);
    EXPECT_TRUE(dailyButton->activeSelf());

    const float boost = PlayerData::Current().priceAdRemainingTime;
    EventObject::Shared().AddPriceAdTime();
    Seconds(2);
    EXPECT_NEAR(PlayerData::Current().priceAdRemainingTime, boost + 7200, 3);
    Seconds(10);

    const BigInteger before = Amount(CoinType::Red);
    Leave(hours(2));
    Frames(2);
    const BigInteger paid = Amount(CoinType::Red) - before;
    ASSERT_GT(paid, 0);
    ASSERT_EQ(Popup(), "PopupWindowOfflineReward");
    PopupWindow::instance()->IdleReward1();
    Seconds(2);
    EXPECT_EQ(Amount(CoinType::Red) - before, paid + paid);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Red)->temporaryAmount, 0);
}

}  // namespace
