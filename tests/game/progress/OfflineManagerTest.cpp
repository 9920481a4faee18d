#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "GameSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/services/Clock.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/RewardLines.h"

namespace {

using engine::BigInteger;
using std::chrono::hours;
using std::chrono::seconds;

// The real scene on a clock of the test's own. No crop drops on the field, so that Red changes only by what
// the absences pay.
class OfflineManagerTest : public game::testing::GameSceneTest {
protected:
    OfflineManagerTest() {
        catalogue->scene.maxDrops = -1;
        Start();
        Frames(2);
        Offline().rewardPopup = game::testing::PopupTemplate("PopupWindowOfflineReward", "TimeText");
    }

    static OfflineManager& Offline() { return *OfflineManager::instance(); }
    static Coin& Red() { return *GameManager::FindCoin(CoinType::Red); }
    static float& Boost() { return PlayerData::Current().priceAdRemainingTime; }

    // Focus goes in the next frame and comes back `away` later in the frame after; then the frames of the
    // payment and of its popup run.
    void Leave(seconds away, int returns = 1) {
        const std::int64_t frame = engine::Time::frameCount() + 1;
        platform.SetFocus(frame, false);
        Frames(1);
        clock.Advance(away);
        for (int back = 1; back <= returns; ++back) platform.SetFocus(frame + back, true);
        Frames(returns + 3);
    }

    // What an absence paid in Red, and what the offline manager counted.
    struct Paid {
        BigInteger red;
        std::int32_t counted = 0;
    };
    Paid PaidFor(seconds away, int returns = 1) {
        Offline().secondsCounted = 0;
        const BigInteger before = Red().Amount();
        Leave(away, returns);
        return {Red().Amount() - before, Offline().secondsCounted};
    }

    engine::ManualClock clock{*engine::Clock::ParseLocalText("2026/06/01 12:00:00")};
};

// The time counted is the time away, capped at a day; "no boost" is a negative time left, which neither
// shrinks the pay nor turns into a boost. The Carrot alone earns 5 Red a second at the plain price and 10 at
// the boosted one, so what an absence pays is 5 a second plus 5 for each second of it the boost covered:
// never less for more boost.
TEST_F(OfflineManagerTest, AnAbsencePaysItsTimeCappedAtADayBoostedForThePartTheBoostCovers) {
    struct Case {
        float boost;
        seconds away;
        int red;
        float boostLeft;
    };
    const std::vector<Case> cases = {
        {-1, seconds(29), 0, -1},           {-1, seconds(30), 150, -1},
        {-0.01f, seconds(30), 150, -0.01f}, {-1, seconds(7200), 36000, -1},
        {0, seconds(7200), 36000, 0},       {3600, seconds(7200), 54000, 0},
        {7199, seconds(7200), 71995, 0},    {7200, seconds(7200), 72000, 0},
        {7201, seconds(7200), 72000, 1},    {10001, seconds(7200), 72000, 2801},
        {-1, seconds(86400), 432000, -1},   {-1, hours(72), 432000, -1},
        {3600, hours(72), 450000, 0},       {86400, hours(72), 864000, 0},
        {100000, hours(72), 864000, 13600},
    };
    for (const Case& test : cases) {
        const std::string name =
            std::to_string(test.away.count()) + " s away, boost " + std::to_string(test.boost);
        Boost() = test.boost;
        const Paid paid = PaidFor(test.away);
        EXPECT_EQ(paid.red, test.red) << name;
        EXPECT_EQ(paid.counted, test.red == 0 ? 0 : std::min<std::int64_t>(test.away.count(), 86400)) << name;
        EXPECT_NEAR(Boost(), test.boostLeft, 0.1f) << name;
        // The earnings stay in the temporary amounts for the ad that pays them again.
        if (test.red != 0) {
            EXPECT_EQ(paid.red, Red().temporaryAmount) << name;
        }
    }
}

// The clock set back: nothing is paid, nothing is lost, and the next focus is heard at once.
TEST_F(OfflineManagerTest, AClockSetBackPaysNothing) {
    const Paid paid = PaidFor(-hours(5));
    EXPECT_EQ(paid.red, 0);
    EXPECT_EQ(paid.counted, 0);
    EXPECT_TRUE(Offline().enable);
    EXPECT_EQ(PopupWindow::instance(), nullptr);
    EXPECT_EQ(PaidFor(seconds(60)).counted, 60);
}

// Focus coming back in two frames in a row, as the start routine's call and the first focus event do,
// pays the absence once.
TEST_F(OfflineManagerTest, TwoFocusCallsInConsecutiveFramesPayOnce) {
    const Paid paid = PaidFor(seconds(600), 2);
    EXPECT_EQ(paid.counted, 600);
    EXPECT_EQ(paid.red, Red().temporaryAmount);
    EXPECT_TRUE(Offline().enable);
}

// An absence is one state, from the focus loss to its payment: a second return without a loss pays
// nothing, and neither a save nor a second loss while away moves the moment it began.
TEST_F(OfflineManagerTest, AnAbsenceIsPaidOnceForTheTimeItLasted) {
    EXPECT_EQ(PaidFor(seconds(600)).counted, 600);
    clock.Advance(hours(1));
    const BigInteger before = Red().Amount();
    Offline().secondsCounted = 0;
    platform.SetFocus(engine::Time::frameCount() + 1, true);
    Frames(4);
    EXPECT_EQ(Offline().secondsCounted, 0) << "focus gained again without a loss";
    EXPECT_EQ(Red().Amount(), before);

    platform.SetFocus(engine::Time::frameCount() + 1, false);
    Frames(1);
    const auto left = clock.Now();
    clock.Advance(std::chrono::minutes(20));
    GameManager::Save().Invoke();
    clock.Advance(std::chrono::minutes(20));
    Offline().UnFocused();  // a pause after the focus went
    EXPECT_EQ(PlayerData::Current().SavedTime(), left);
    clock.Advance(std::chrono::minutes(20));
    platform.SetFocus(engine::Time::frameCount() + 1, true);
    Frames(4);
    EXPECT_EQ(Offline().secondsCounted, 3600);
    EXPECT_EQ(PlayerData::Current().SavedTime(), clock.Now()) << "paying moves the save's moment";

    clock.Advance(seconds(90));
    GameManager::Save().Invoke();
    EXPECT_EQ(PlayerData::Current().SavedTime(), clock.Now()) << "a save while focused moves it";
}

// Leaving saves once and stops game time; coming back starts it again.
TEST_F(OfflineManagerTest, LosingFocusSavesOnceAndStopsTimeUntilTheReturn) {
    const int saves = SaveManager::instance()->savesWritten;
    platform.SetFocus(engine::Time::frameCount() + 1, false);
    Frames(3);
    EXPECT_EQ(SaveManager::instance()->savesWritten, saves + 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(PlayerData::Current().SavedTime(), clock.Now());
    platform.SetFocus(engine::Time::frameCount() + 1, true);
    Frames(2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// The popup shows the earnings in its reward text and, in a child of its own, the time away, the time the
// earnings were counted for and, on a line of its own, the part of it the price boost doubled.
TEST_F(OfflineManagerTest, ThePopupShowsWhatTheAbsencePaidAndForHowLong) {
    const struct {
        float boost;
        seconds away;
        const char* times;
    } cases[] = {
        {3600, seconds(7200), "Away 02:00:00\nPaid for 02:00:00\nThe price boost doubled 01:00:00"},
        {-1, hours(30), "Away 30:00:00\nPaid for 24:00:00"},
        {-1, hours(24 * 9 + 5), "Away 9 days 05:00:00\nPaid for 24:00:00"},  // days once it is two or more
    };
    for (const auto& test : cases) {
        Boost() = test.boost;
        PaidFor(test.away);
        PopupWindow* popup = PopupWindow::instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject().name(), "PopupWindowOfflineReward(Clone)");
        EXPECT_EQ(popup->rewardText->text, RewardLines(TemporaryAmounts(), true));
        EXPECT_EQ(popup->gameObject().FindChild("TimeText")->GetComponent<engine::Text>()->text, test.times);
        PopupWindow::Destroy();
        Frames(20);
    }
}

// The game started on a save written an hour ago (the program was killed then) pays that hour once its
// start routine has read the save, in the frame it completes; the window's first focus event, later, pays
// it no second time.
TEST_F(OfflineManagerTest, TheStartRoutinePaysTheTimeSinceTheLastSave) {
    engine::Destroy(*engine.scene().Find("SaveOnQuit"));  // no save as the scene goes, as at a kill
    Frames(1);
    clock.Advance(hours(1));
    engine.LoadScene(gameSceneName);
    Frames(1);
    EXPECT_EQ(Offline().secondsCounted, 0);
    Frames(1);
    EXPECT_EQ(Offline().secondsCounted, 3600);
    Frames(1);
    const BigInteger paid = Red().temporaryAmount;
    EXPECT_EQ(Red().Amount(), 1000 + paid);
    platform.SetFocus(engine::Time::frameCount() + 15, true);
    Frames(20);
    EXPECT_EQ(Red().Amount(), 1000 + paid);
}

// A day after the last review request the game asks again; before, it does not.
TEST_F(OfflineManagerTest, ComingBackADayAfterTheLastReviewRequestAsksAgain) {
    for (const int hoursAgo : {23, 25}) {
        Manager().reviewRequest = false;
        PlayerData::Current().SetReviewRequestTime(clock.Now() - hours(hoursAgo) + seconds(60));
        PaidFor(seconds(60));
        EXPECT_EQ(Manager().reviewRequest, hoursAgo == 25) << hoursAgo;
    }
}

}  // namespace
