#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/services/EventObject.h"
#include "game/ui/DailyPopupWindow.h"
#include "game/ui/PriceAdTimeDisplay.h"

namespace {

using engine::BigInteger;

class RewardEventsTest : public game::testing::AdSceneTest {
protected:
    static Coin& Red() { return *GameManager::FindCoin(CoinType::Red); }
    static EventObject& Events() { return EventObject::Shared(); }
};

TEST_F(RewardEventsTest, ATimeRewardPaysItsSecondsOfIdleEarningsAndLeavesNothingPending) {
    StartAds();
    Frames(2);
    OfflineManager& offline = *OfflineManager::instance();
    // The offline manager's own calculation for the same 3600 s supplies the expected amount, left
    // in temporaryAmount. It is reset before the reward, or the pending sum could be paid as well.
    offline.CalculateOfflineReward(3600, 100);
    const BigInteger expected = Red().temporaryAmount;
    offline.ResetOfflineReward();
    // Without this check a calculation of zero would let the test pass with nothing paid.
    ASSERT_GT(expected, 0);
    const BigInteger before = Red().Amount();
    Events().GetTimeReward(3600);
    Frames(2);
    EXPECT_EQ(Red().Amount() - before, expected);
    EXPECT_EQ(Red().temporaryAmount, 0);
}

// The preview that a purchase's question shows: what the time reward then pays, the diamonds of a diamond
// reward, nothing for a call that pays nothing countable; and the earnings an absence left for its doubling
// ad stay as they were.
TEST_F(RewardEventsTest, ARewardPreviewNamesWhatThePayWouldBeAndKeepsTheAbsenceEarnings) {
    StartAds();
    Frames(2);
    Red().temporaryAmount = 777;
    const auto preview = EventObject::RewardPreview(
        {{"GetTimeReward", std::int64_t{3600}}, {"GetDiamond", std::int64_t{5}}, {"DailyReward", {}}});
    EXPECT_EQ(Red().temporaryAmount, 777) << "the absence's earnings wait for the doubling ad";
    EXPECT_EQ(preview.at(CoinType::Diamond), 5);
    ASSERT_GT(preview.at(CoinType::Red), 0);
    const BigInteger before = Red().Amount();
    Events().GetTimeReward(3600);
    Frames(2);
    EXPECT_EQ(Red().Amount() - before, preview.at(CoinType::Red));
}

TEST_F(RewardEventsTest, InterestOnNineteenAtFivePercentPaysNothingAndStillShowsItsText) {
    StartAds();
    Frames(2);
    // Adds the difference, which may be negative, so that the balance is exactly 19 whatever the
    // new game started with. Five percent of it is 0.95, and the fraction is dropped, not rounded
    // up to 1.
    Red().AddAmount(19 - Red().Amount());
    Frames(2);
    Events().GetInterest(*GameManager::DropData().at("Carrot"), 0.05f, {0, 0, 0});
    Frames(2);
    EXPECT_EQ(Red().Amount(), 19);
    engine::GameObject* text = Manager().effectParent->FindChild("CoinPopup(Clone)");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::TextMesh>()->text, "+0");
}

TEST_F(RewardEventsTest, TheConfirmationPopupsOpenTheirTemplates) {
    StartAds();
    Frames(2);
    Events().diamondConfirmPanel = game::testing::PopupTemplate("DiamondConfirm");
    Events().priceAdConfirmPanel = game::testing::PopupTemplate("PriceConfirm");
    Events().dailyConfirmPanel = game::testing::PopupTemplate("DailyConfirm");
    Events().idleRewardConfirmPanel = game::testing::PopupTemplate("IdleConfirm");
    // Member function pointers let one loop call the four events. Each must bring up the template
    // assigned above, in the same call and without a frame in between.
    const std::vector<std::pair<void (EventObject::*)(), std::string>> opens = {
        {&EventObject::DiamondConfirmPanel, "DiamondConfirm"},
        {&EventObject::PriceAdConfirmPanel, "PriceConfirm"},
        {&EventObject::DailyConfirmPanel, "DailyConfirm"},
        {&EventObject::PopupIdleRewardConfirmPanel, "IdleConfirm"},
    };
    for (const auto& [open, name] : opens) {
        (Events().*open)();
        EXPECT_EQ(Popup(), name);
    }
    Events().PopupLoadWindow("Wait");
    EXPECT_EQ(Popup(), "PopupWindowLoad");
    EXPECT_EQ(PopupText(), "Wait");
}

TEST_F(RewardEventsTest, ThePriceBoostCountdownShowsHoursMinutesAndSeconds) {
    // Fractions are cut off: 3725.9 s is one hour, two minutes and 5.9 s, shown as 5. Hours do not
    // roll over into days, so 360000 s reads 100 hours.
    const struct {
        float remaining;
        const char* text;
    } cases[] = {
        {3725.9f, "01:02:05"}, {86400, "24:00:00"}, {360000, "100:00:00"}, {59.5f, "00:00:59"}, {0, ""},
        {-0.01f, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PriceAdTimeDisplay::CountdownText(c.remaining), c.text) << c.remaining;
}

// The button that offers more boost is shown below 24 hours, hidden from 24 hours on, and left as it is
// without a boost. The game manager runs the boost down a frame's time before the display reads it.
TEST_F(RewardEventsTest, ThePriceBoostButtonIsHiddenFromTwentyFourHoursOn) {
    StartAds();
    engine::GameObject& displayObject = engine.scene().CreateObject("PriceAdTime");
    auto& label = engine.scene().CreateObject("Time", &displayObject).AddComponent<engine::Text>();
    engine::GameObject& button = engine.scene().CreateObject("AddTime", &displayObject);
    auto& display = displayObject.AddComponent<PriceAdTimeDisplay>();
    display.time = &label;
    display.button = &button;
    // A reference into the player data, so the cases below write the time that the game manager
    // counts down.
    float& remaining = PlayerData::Current().priceAdRemainingTime;
    // Added to the first case so that exactly 86400 s are left when the display reads the time,
    // the lowest value that hides the button. The second case starts at 86400 and is read just
    // below it, so the button returns.
    const float oneFrame = 1.0f / 60;
    const struct {
        float remaining;
        bool shownBefore;
        bool shownAfter;
        const char* text;
    } cases[] = {
        {86400 + oneFrame, true, false, "24:00:00"},
        {86400, false, true, "23:59:59"},
        {-1, true, true, ""},
        {-1, false, false, ""},
    };
    // The first two cases start from the opposite state, which proves that the display changed the
    // button. The two without a boost start from either state and must keep it.
    for (const auto& c : cases) {
        button.SetActive(c.shownBefore);
        remaining = c.remaining;
        Frames(1);
        EXPECT_EQ(button.activeSelf(), c.shownAfter) << c.remaining;
        EXPECT_EQ(label.text, c.text) << c.remaining;
    }
}

// A daily popup as designers make one: the popup's buttons and texts, and "Text2" for the amount.
engine::Template DailyPopupTemplate(AdType adType) {
    // The kind of ad is captured by value, because the builder runs when a popup is created, after
    // this function has returned.
    return engine::Template("PopupWindowDaily", [adType](engine::GameObject& root) {
        for (const char* child : {"Button1", "Button2"}) {
            engine::GameObject& button = root.scene().CreateObject(child, &root);
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
        }
        root.scene().CreateObject("Text2", &root).AddComponent<engine::Text>();
        auto& popup = root.AddComponent<DailyPopupWindow>();
        popup.text = "Get ";
        popup.text2 = " diamonds";
        popup.adType = adType;
    });
}

TEST_F(RewardEventsTest, TheDailyPopupShowsTwoForAnAmountOfTenAndOtherAmountsAsTheyAre) {
    // The amounts are the reverse of the fixture's 30 and 10, and are set before StartAds builds
    // the network.
    units.at("daily").amount = 10;
    units.at("diamond").amount = 30;
    StartAds();
    Frames(1);
    // Creates a new popup on each call, so the text reflects whether the ad was loaded at that
    // moment.
    const auto shown = [](AdType adType) {
        PopupWindow* popup = PopupWindow::Create(DailyPopupTemplate(adType));
        return popup->gameObject().FindChild("Text2")->GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(shown(AdType::Daily), "Get  diamonds") << "not loaded yet: no amount";
    Seconds(4);
    EXPECT_EQ(shown(AdType::Daily), "Get 2 diamonds");
    EXPECT_EQ(shown(AdType::Diamond), "Get 30 diamonds");
}

}  // namespace
