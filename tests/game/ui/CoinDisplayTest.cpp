#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HudSceneTest.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/crops/SaleTexts.h"
#include "game/economy/Coin.h"
#include "game/economy/Notation.h"
#include "game/save/PlayerData.h"
#include "game/ui/CoinDisplay.h"

namespace {

using game::testing::HudSceneTest;

// A display as designers make one: the icon on the left, the amount beside it.
class CoinDisplayTest : public HudSceneTest {
protected:
    CoinDisplay& AddDisplay(CoinType type, bool displayIcon, bool defaultEnable = true,
                            bool backdrop = false) {
        const engine::Template displayTemplate("CoinDisplay", [=](engine::GameObject& root) {
            Place(root, {0, 0.95f}, {0.3f, 1});
            if (backdrop) root.AddComponent<engine::Image>();
            Child(root, "Icon", {0, 0}, {0.2f, 1}).AddComponent<engine::Image>();
            Child(root, "Amount", {0.2f, 0}, {1, 1}).AddComponent<engine::Text>();
            // The fields are set inside the builder, so they are in place when Instantiate
            // returns; a display with defaultEnable false is already listening to its coin by
            // then.
            auto& display = root.AddComponent<CoinDisplay>();
            display.type = type;
            display.displayIcon = displayIcon;
            display.defaultEnable = defaultEnable;
        });
        return *displayTemplate.Instantiate(*canvas).GetComponent<CoinDisplay>();
    }

    static Coin& CoinOf(CoinType type) { return *GameManager::FindCoin(type); }
};

TEST_F(CoinDisplayTest, TheAmountShowsInItsShortFormAfterTheDiamondIconWhenAsked) {
    struct Case {
        CoinType type;
        bool displayIcon;
        const char* shown;
    };
    const Case cases[] = {
        {CoinType::Red, true, "<sprite=8>1234.56万"},
        {CoinType::Diamond, true, "<sprite=8>1234.56万"},
        {CoinType::Earth, true, "<sprite=8>1234.56万"},
        {CoinType::Red, false, "1234.56万"},
    };
    CoinDisplay* displays[std::size(cases)];
    for (std::size_t i = 0; i < std::size(cases); ++i)
        displays[i] = &AddDisplay(cases[i].type, cases[i].displayIcon);
    Frames(1);
    for (CoinType type : {CoinType::Red, CoinType::Diamond, CoinType::Earth})
        CoinOf(type).AddAmount(engine::BigInteger(12345678) - CoinOf(type).Amount());
    Frames(2);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(displays[i]->amount->text, cases[i].shown) << CoinTypeName(cases[i].type);
        EXPECT_EQ(displays[i]->icon->spriteName, CoinOf(cases[i].type).def.icon);
    }
}

// The coin bar writes its amounts in the run's notation.
TEST_F(CoinDisplayTest, TheAmountFollowsTheRunsNotation) {
    CoinDisplay& display = AddDisplay(CoinType::Red, false);
    SetDisplayNotation(Notation::Short);
    Frames(1);
    CoinOf(CoinType::Red).AddAmount(engine::BigInteger(12345678) - CoinOf(CoinType::Red).Amount());
    Frames(2);
    EXPECT_EQ(display.amount->text, "12.34M");
}

// Green is locked until its unlock flag is set: the display hides its parts and its backdrop, not itself.
TEST_F(CoinDisplayTest, ALockedCurrencyHidesTheIconAndTheAmountButNotTheObject) {
    CoinDisplay& display = AddDisplay(CoinType::Green, false, true, true);
    ASSERT_TRUE(display.backdrop);
    Frames(2);
    EXPECT_FALSE(display.icon->enabled());
    EXPECT_FALSE(display.amount->enabled());
    EXPECT_FALSE(display.backdrop->enabled());
    EXPECT_TRUE(display.gameObject().activeSelf());
    // The test raises the update itself and runs no frame afterwards, so the parts must reappear
    // within the Invoke call.
    PlayerData::SetFlag("GreenCoinUnlock", 1);
    GameManager::UIUpdate().Invoke();
    EXPECT_TRUE(display.icon->enabled());
    EXPECT_TRUE(display.amount->enabled());
    EXPECT_TRUE(display.backdrop->enabled());
}

// A display that listens at once hears the load too; the currency, which outlives it, keeps none of its
// handlers once it is gone.
TEST_F(CoinDisplayTest, ADisplayAddsItsHandlersOnceAndTakesThemAllAway) {
    // Other listeners may already be on the coin, so the test compares against these counts and
    // not against zero.
    Coin& red = CoinOf(CoinType::Red);
    const int amountHandlers = red.OnUpdateAmount.Count();
    const int unlockHandlers = red.OnUpdateUnlock.Count();
    CoinDisplay& display = AddDisplay(CoinType::Red, false, false);
    EXPECT_EQ(red.OnUpdateAmount.Count(), amountHandlers + 1) << "listening at creation";
    Frames(2);
    // Starting a display that already listens must not add its handlers a second time.
    display.CoinDisplayStart();
    EXPECT_EQ(red.OnUpdateAmount.Count(), amountHandlers + 1);
    EXPECT_EQ(red.OnUpdateUnlock.Count(), unlockHandlers + 1);
    engine::Destroy(display.gameObject());
    // The handlers are counted once a frame has passed after Destroy.
    Frames(1);
    EXPECT_EQ(red.OnUpdateAmount.Count(), amountHandlers);
    EXPECT_EQ(red.OnUpdateUnlock.Count(), unlockHandlers);
}

// A sale of Red pulses the Red counter up to 1.15 and back within 0.2 s; sales every frame after it start no
// second pulse until 0.6 s have passed, and a counter of another coin never moves.
TEST_F(CoinDisplayTest, ASaleOfItsCoinPulsesTheCounterNowAndThenInAFlood) {
    CoinDisplay& red = AddDisplay(CoinType::Red, false, false);
    CoinDisplay& green = AddDisplay(CoinType::Green, false, false);
    std::vector<float> scales;
    for (int frame = 0; frame < 45; ++frame) {
        SaleTexts::SaleShown().Invoke(CoinType::Red);
        Frames(1);
        scales.push_back(red.transform().localScale().x);
        EXPECT_FLOAT_EQ(green.transform().localScale().x, 1) << "frame " << frame;
    }
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.begin() + 12), 1.15f, 0.01f);
    for (int frame = 14; frame < 34; ++frame) EXPECT_FLOAT_EQ(scales[frame], 1) << "frame " << frame;
    EXPECT_GT(*std::max_element(scales.begin() + 34, scales.end()), 1.1f);
}

}  // namespace
