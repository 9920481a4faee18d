#include <gtest/gtest.h>

#include <optional>

#include "HudSceneTest.h"
#include "InterfaceFixtures.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/PopupWindow.h"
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
            // Cost, currency and reward are set while the template builds the object, so they are
            // in place when the button first picks its colour.
            purchace.cost = 100;
            purchace.type = CoinType::Diamond;
            purchace.reward = {{"DailyReward", {}}};
            button.onClick.Add({&purchace, &PurchaceButton::OnClick});
        });
        return *buttonTemplate.Instantiate(*canvas).GetComponent<PurchaceButton>();
    }

    static Coin& Diamond() { return *GameManager::FindCoin(CoinType::Diamond); }
    void SetDiamonds(int amount) {
        // AddAmount takes a difference, not a target: going from 0 to 100 adds 100, and from 100
        // to 99 would add -1. The frames then let the new balance settle.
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
    // The click is still delivered to a grey button. The refusal happens in the purchase code,
    // which finds 99 below the cost of 100.
    EXPECT_TRUE(engine::Interface::Click(purchace.gameObject()).clicked());
    Frames(2);
    EXPECT_FALSE(rewardSaw.has_value());
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Diamond().Amount(), 99);
    // 99 + 1 meets the cost exactly, and equality is enough to buy.
    Diamond().AddAmount(1);
    Frames(2);
    EXPECT_EQ(purchace.button->color, InterfaceShared::white) << "follows the balance";
}

// With a confirm popup the tap only asks, naming the price; the popup's yes pays once however often it is
// pressed in its frame, its no pays nothing, and a yes that comes after the balance fell below the price pays
// nothing either. Each payment is announced by the notice.
TEST_F(PurchaceButtonTest, AConfirmedPurchasePaysOnlyAtTheYesAndIsAnnounced) {
    Manager().effectParent = canvas;
    SetDiamonds(250);
    PurchaceButton& purchace = AddButton();
    purchace.confirmPopup = game::testing::PopupTemplate("Confirm");
    purchace.noticePopup = game::testing::PopupTemplate("Notice");
    const struct {
        const char* answer;
        int presses;
        int balanceAtAnswer;  // 0: as the tap left it
        int rewards;
        int diamondsAfter;
    } cases[] = {
        {"Button2", 1, 0, 0, 250},
        {"Button1", 3, 0, 1, 150},
        {"Button1", 1, 90, 0, 90},
    };
    for (const auto& test : cases) {
        rewards = 0;
        engine::Interface::Click(purchace.gameObject());
        PopupWindow* confirm = PopupWindow::instance();
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->gameObject().name(), "Confirm(Clone)");
        EXPECT_EQ(confirm->gameObject().FindChild("Text3")->GetComponent<engine::Text>()->text,
                  "<sprite=8>100");
        EXPECT_EQ(rewards, 0) << "the tap only asks";
        if (test.balanceAtAnswer > 0) SetDiamonds(test.balanceAtAnswer);
        Frames(15);  // the popup has grown in
        engine::GameObject& answer = *confirm->gameObject().FindChild(test.answer);
        for (int press = 0; press < test.presses; ++press) engine::Interface::Click(answer);
        Frames(2);
        EXPECT_EQ(rewards, test.rewards) << test.answer;
        EXPECT_EQ(Diamond().Amount(), test.diamondsAfter) << test.answer;
        PopupWindow* notice = PopupWindow::instance();
        EXPECT_EQ(notice && notice->gameObject().name() == "Notice(Clone)", test.rewards > 0) << test.answer;
        if (notice && test.rewards > 0) {
            EXPECT_EQ(notice->gameObject().FindChild("MainText")->GetComponent<engine::Text>()->text,
                      "Paid <sprite=8>100");
        }
        PopupWindow::Destroy();
        Frames(20);
    }
}

TEST_F(PurchaceButtonTest, AGoneButtonLeavesNoHandlerOnTheCurrency) {
    // Counted beforehand because other objects in the scene may listen to the same coin. A handler
    // left after the button is gone would be called on a destroyed component at the next balance
    // change.
    const int handlers = Diamond().OnUpdateAmount.Count();
    PurchaceButton& purchace = AddButton();
    EXPECT_EQ(Diamond().OnUpdateAmount.Count(), handlers + 1);
    engine::Destroy(purchace.gameObject());
    Frames(1);
    EXPECT_EQ(Diamond().OnUpdateAmount.Count(), handlers);
}

}  // namespace
