#include <gtest/gtest.h>

#include <optional>

#include "HudSceneTest.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/PurchaceButton.h"

namespace {

using engine::BigInteger;
using game::testing::HudSceneTest;

// A button that sells a daily reward for 100 diamonds; the reward writes down the balance it saw and counts
// itself.
class PurchaceButtonTest : public HudSceneTest {
protected:
    void SetUp() override {
        HudSceneTest::SetUp();
        Frames(1);
        ActionRegistry::Bind("DailyReward", [this](const ActionCall::Argument&) {
            rewardSaw = Diamond().Amount();
            ++rewards;
        });
    }

    PurchaceButton& AddButton() {
        const engine::Template buttonTemplate("PurchaceButton", [](engine::GameObject& root) {
            Place(root, {0.4f, 0.4f}, {0.6f, 0.5f});
            root.AddComponent<engine::Image>();
            auto& button = root.AddComponent<engine::Button>();
            auto& purchace = root.AddComponent<PurchaceButton>();
            purchace.cost = 100;
            purchace.type = CoinType::Diamond;
            purchace.reward = {{"DailyReward", {}}};
            button.onClick.Add({&purchace, &PurchaceButton::OnClick});
        });
        return *buttonTemplate.Instantiate(*canvas).GetComponent<PurchaceButton>();
    }

    static Coin& Diamond() { return *GameManager::FindCoin(CoinType::Diamond); }
    void SetDiamonds(int amount) {
        Diamond().AddAmount(BigInteger(amount) - Diamond().Amount());
        Frames(2);
    }

    std::optional<BigInteger> rewardSaw;
    int rewards = 0;
};

TEST_F(PurchaceButtonTest, AtExactlyItsCostItIsWhiteAndBuysWithTheRewardAfterTheDebit) {
    SetDiamonds(100);
    PurchaceButton& purchace = AddButton();
    EXPECT_EQ(purchace.button->color, InterfaceShared::white) << "coloured at creation";
    TakeSounds();
    EXPECT_TRUE(engine::Interface::Click(purchace.gameObject()).clicked());
    ASSERT_TRUE(rewardSaw.has_value());
    EXPECT_EQ(*rewardSaw, 0) << "the reward follows a debit that was applied";
    EXPECT_EQ(TakeSounds(), Sounds{"Tap"});
    Frames(2);
    EXPECT_EQ(Diamond().Amount(), 0);
    EXPECT_EQ(purchace.button->color, InterfaceShared::grey) << "recoloured by the debit's announcement";
}

// Taps in one frame, before the first debit is announced: each finds the balance the one before left.
TEST_F(PurchaceButtonTest, QuickTapsPayOneRewardForEachPriceTaken) {
    SetDiamonds(250);
    PurchaceButton& purchace = AddButton();
    for (int tap = 0; tap < 3; ++tap) engine::Interface::Click(purchace.gameObject());
    Frames(2);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(Diamond().Amount(), 50);
}

TEST_F(PurchaceButtonTest, ShortOfTheCostItIsGreyAndAPressDoesNothingSilently) {
    SetDiamonds(99);
    PurchaceButton& purchace = AddButton();
    EXPECT_EQ(purchace.button->color, InterfaceShared::grey);
    TakeSounds();
    EXPECT_TRUE(engine::Interface::Click(purchace.gameObject()).clicked());
    Frames(2);
    EXPECT_FALSE(rewardSaw.has_value());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Diamond().Amount(), 99);
    Diamond().AddAmount(1);
    Frames(2);
    EXPECT_EQ(purchace.button->color, InterfaceShared::white) << "follows the balance";
}

TEST_F(PurchaceButtonTest, AGoneButtonLeavesNoHandlerOnTheCurrency) {
    const int handlers = Diamond().OnUpdateAmount.Count();
    PurchaceButton& purchace = AddButton();
    EXPECT_EQ(Diamond().OnUpdateAmount.Count(), handlers + 1);
    engine::Destroy(purchace.gameObject());
    Frames(1);
    EXPECT_EQ(Diamond().OnUpdateAmount.Count(), handlers);
}

}  // namespace
