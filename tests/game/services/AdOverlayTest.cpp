#include "game/services/AdOverlay.h"

#include <gtest/gtest.h>

#include "AdSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/services/ServiceStatistics.h"

namespace {

using engine::GameObject;

// The real scene with the overlay, a 12-second diamond ad, and a full-screen button on a canvas in front of
// the layout's, as a popup's would be.
class AdOverlayTest : public game::testing::AdSceneTest {
protected:
    // The watch time and withOverlay have to be set before StartAds, which builds the network and
    // the assets from them.
    void SetUp() override {
        units["diamond"].watchSeconds = 12;
        withOverlay = true;
        StartAds();
        behind = &game::testing::FullScreenButton(engine.scene(), 100);
        behind->GetComponent<engine::Button>()->onClick.Add(
            engine::Callback<>::Keyed(this, 1, [this] { ++clicks; }));
        Seconds(4);  // the ads load
    }

    GameObject* Overlay() { return engine.scene().Find("AdOverlay"); }
    // Works only while the overlay is up, since the result of Overlay() is used without a null
    // check.
    std::string Countdown() { return Overlay()->FindChild("Countdown")->GetComponent<engine::Text>()->text; }
    static engine::BigInteger Diamonds() { return GameManager::FindCoin(CoinType::Diamond)->Amount(); }

    GameObject* behind = nullptr;
    int clicks = 0;
};

TEST_F(AdOverlayTest, TheOverlayCoversEverythingCountsDownAndClosingEarlyPaysNothing) {
    ASSERT_EQ(Overlay(), nullptr);
    const engine::BigInteger before = Diamonds();
    Ads().ShowReawrd(AdType::Diamond);
    Frames(2);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->FindChild("AdName")->GetComponent<engine::Text>()->text, "diamond");
    EXPECT_EQ(Countdown(), "Reward in 12 s");
    const engine::ClickResult covered = engine::Interface::Click(*behind);
    EXPECT_EQ(covered.outcome, engine::ClickResult::Outcome::Covered);
    EXPECT_EQ(covered.front, "Shade");
    Frames(1);
    EXPECT_EQ(clicks, 0);

    Seconds(5);
    EXPECT_EQ(Countdown(), "Reward in 7 s");
    EXPECT_TRUE(engine::Interface::Click(*Overlay()->FindChild("Close")).clicked());
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(network->ShownSecondsLeft());
    EXPECT_FALSE(Ads().adOpen);
    Seconds(1);
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(GameContext::Current().Get<ServiceStatistics>().ads[AdType::Diamond].earned, 0);
    EXPECT_TRUE(engine::Interface::Click(*behind).clicked());
}

// Watched to its end, the ad pays and takes its overlay away.
TEST_F(AdOverlayTest, AnAdWatchedToItsEndPaysAndRemovesTheOverlay) {
    const engine::BigInteger before = Diamonds();
    Ads().ShowReawrd(AdType::Diamond);
    // Half a second more than the ad's 12 s, which leaves room for the opening frame, the payment
    // and the removal.
    Seconds(12.5);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Diamonds(), before + 10);
}

// A fraction counts as a whole second, so 11.01 reads 12, and a time already below zero reads 0.
TEST(AdOverlayCountdownTest, TheSecondsLeftAreRoundedUp) {
    EXPECT_EQ(AdOverlay::CountdownText(12), "Reward in 12 s");
    EXPECT_EQ(AdOverlay::CountdownText(11.01), "Reward in 12 s");
    EXPECT_EQ(AdOverlay::CountdownText(0), "Reward in 0 s");
    EXPECT_EQ(AdOverlay::CountdownText(-0.5), "Reward in 0 s");
}

}  // namespace
