#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudSceneTest.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/progress/Achievement.h"
#include "game/save/PlayerData.h"
#include "game/ui/AchievementClaimAll.h"
#include "game/ui/AchievementCreator.h"
#include "game/ui/AchievementSlot.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/Tab.h"

namespace {

using game::testing::HudSceneTest;

// Black at an alpha of 150/255, about 0.59: the tint expected on the icon of an achievement not
// yet started.
constexpr engine::Color darkIcon{0, 0, 0, 150.0f / 255};

// The achievement screen, hidden: a content container for the rows, which a layout would stack; here each
// row is placed by the test once the list is built. A row is an icon, a title, a description, the reward and
// the claim button bound to Claim.
class AchievementListTest : public HudSceneTest {
protected:
    // Tiers from `first`, ten times apart; each claim pays 5 diamonds.
    Achievement& AddAchievement(const std::string& title, const std::string& flag, int first, int tiers) {
        const ActionList reward{{"GetDiamond", std::int64_t{5}}};
        auto& achievements = catalogue->gameData.achievements;
        // The title also names the icon, and the 10 is the growth between tiers: a first goal of
        // 100 with three tiers gives 100, 1000 and 10000.
        achievements.push_back(
            std::make_unique<Achievement>(title, title + "Icon", flag, first, 10, tiers, reward));
        // The vector holds pointers, so this reference stays valid when later additions make it
        // reallocate.
        return *achievements.back();
    }

    // The screen is made inactive before the store panel opens, so the creator placed under it
    // stays hidden until its row template is set. With the panel open, Show needs to activate just
    // the screen.
    void SetUp() override {
        HudSceneTest::SetUp();
        screen = &Child(*storePanel, "AchievementScreen", {0, 0}, {1, 1});
        screen->SetActive(false);
        storePanel->SetActive(true);
        content = &Child(*screen, "Content", {0, 0}, {1, 1});
        auto& creator = content->AddComponent<AchievementCreator>();
        creator.rowTemplate = engine::Template("AchievementRow", [](engine::GameObject& root) {
            Place(root, {0, 0}, {1, 0.1f});
            Child(root, "Icon", {0, 0}, {0.2f, 1}).AddComponent<engine::Image>();
            Child(root, "Title", {0.2f, 0.5f}, {0.7f, 1}).AddComponent<engine::Text>().raycastTarget = false;
            Child(root, "Description", {0.2f, 0}, {0.7f, 0.5f}).AddComponent<engine::Text>().raycastTarget =
                false;
            auto& cost = Child(root, "Cost", {0.7f, 0}, {0.8f, 1}).AddComponent<engine::Text>();
            engine::GameObject& button = Child(root, "Button", {0.8f, 0}, {1, 1});
            button.AddComponent<engine::Image>();
            auto& press = button.AddComponent<engine::Button>();
            // The slot sits on the row's root and the button is bound to that same slot, so a
            // press claims the row it belongs to.
            auto& slot = root.AddComponent<AchievementSlot>();
            slot.costText = &cost;
            press.onClick.Add({&slot, &AchievementSlot::Claim});
        });
    }

    // Shows the screen; the rows, once built, are stacked from the top of the screen down.
    void Show() {
        // Activation comes first because it builds the rows. The template gives them all the same
        // rectangle at the bottom; the loop moves row 0 to 0.9-1 of the height and row 3 to
        // 0.6-0.7, which keeps their buttons apart.
        screen->SetActive(true);
        for (int i = 0; i < content->childCount(); ++i) {
            const float top = 1 - 0.1f * static_cast<float>(i);
            Place(content->GetChild(i), {0, top - 0.1f}, {1, top});
        }
    }
    void Hide() { screen->SetActive(false); }

    AchievementSlot& Row(int index) { return *content->GetChild(index).GetComponent<AchievementSlot>(); }
    static engine::GameObject& ButtonOf(AchievementSlot& row) { return row.button->gameObject(); }

    engine::GameObject* screen = nullptr;
    engine::GameObject* content = nullptr;
};

// `lowered` is a positive distance; the test compares its negative with the lower edge's offset.
struct SizeCase {
    int achievements;
    float lowered;
};

class AchievementListSizeTest : public AchievementListTest, public ::testing::WithParamInterface<SizeCase> {};

// Three rows fit the content as designed; each further row lowers its lower edge by a row's height.
TEST_P(AchievementListSizeTest, TheRowsAreBuiltOnceInCatalogueOrderAndTheContentGrowsToHoldThem) {
    for (int i = 0; i < GetParam().achievements; ++i)
        AddAchievement("A" + std::to_string(i), "F" + std::to_string(i), 10, 1);
    Frames(1);
    Show();
    Hide();
    Show();
    ASSERT_EQ(content->childCount(), GetParam().achievements) << "showing again builds no second set";
    for (int i = 0; i < GetParam().achievements; ++i)
        EXPECT_EQ(Row(i).achievement, catalogue->gameData.achievements[i].get());
    // The content starts stretched with zero offsets, so growing may move offsetMin.y and nothing
    // else; a shift of the top or the sides fails here.
    const auto* rect = content->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, -GetParam().lowered);
    EXPECT_FLOAT_EQ(rect->offsetMax().x, 0);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, 0);
}

// Up to three rows give 20, and each further row adds 180: four rows make 20 + 180 = 200, seven
// make 20 + 4 * 180 = 740.
INSTANTIATE_TEST_SUITE_P(Sizes, AchievementListSizeTest,
                         ::testing::Values(SizeCase{1, 20}, SizeCase{2, 20}, SizeCase{3, 20},
                                           SizeCase{4, 200}, SizeCase{7, 740}));

TEST_F(AchievementListTest, ANotStartedAchievementIsUnknownUntilItsFlagMovesWhileShown) {
    AddAchievement("Carrots", "Carrot", 100, 3);
    Frames(1);
    Show();
    AchievementSlot& row = Row(0);
    EXPECT_EQ(row.title->text, "???");
    EXPECT_EQ(row.description->text, "?????");
    EXPECT_EQ(row.icon->color, darkIcon);
    EXPECT_EQ(row.icon->spriteName, "CarrotsIcon");
    EXPECT_EQ(row.costText->text, "<sprite=8>5");
    EXPECT_FALSE(ButtonOf(row).activeSelf());

    // No frame runs and the screen is not shown again before the checks, so the row has to follow
    // the flag within this call. The score is printed uncapped, 150 against a goal of 100.
    PlayerData::AddFlagScore("Carrot", 150);
    EXPECT_EQ(row.title->text, "Carrots");
    EXPECT_EQ(row.icon->color, InterfaceShared::white);
    EXPECT_EQ(row.description->text, "150 / 100");
    EXPECT_TRUE(ButtonOf(row).activeSelf());
    EXPECT_EQ(row.button->color, InterfaceShared::white);
}

// A claim pays the tier, moves to the next one and refreshes the badge; a press with nothing to claim only
// refuses.
TEST_F(AchievementListTest, ClaimingPaysWithSoundThreeAndRefusesWithSoundOne) {
    AddAchievement("Carrots", "Carrot", 100, 3);
    auto& badge = canvas->AddComponent<engine::Image>();
    Manager().achievementNotification = &badge;
    Frames(1);
    PlayerData::AddFlagScore("Carrot", 150);
    Manager().AchievementNotificationUpdate();
    ASSERT_TRUE(badge.enabled());
    Show();
    AchievementSlot& row = Row(0);
    // Empties the sound record, so the next reading holds just what the click played.
    TakeSounds();

    EXPECT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Success"});
    // A claim does not spend the score: 150 passed the goal of 100 and now counts towards 1000,
    // which it misses, so the button turns grey.
    EXPECT_EQ(row.description->text, "150 / 1000");
    EXPECT_EQ(row.button->color, InterfaceShared::grey);
    EXPECT_FALSE(badge.enabled()) << "nothing left to claim";
    // Gives the payment two frames to reach the balance before it is read.
    Frames(2);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 5);

    // Grey is a colour, not a disabled state: the press still arrives and is refused, and the
    // balance stays at 5.
    EXPECT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Refusal"});
    EXPECT_EQ(row.description->text, "150 / 1000");
    Frames(2);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 5);
}

TEST_F(AchievementListTest, WithEveryTierClaimedTheRowSaysDoneWithTheTotalAndHasNoButton) {
    AddAchievement("Harvests", "Harvest", 10, 1);
    Frames(1);
    PlayerData::AddFlagScore("Harvest", 30);
    Show();
    EXPECT_TRUE(engine::Interface::Click(ButtonOf(Row(0))).clicked());
    // The number is the flag's whole score of 30, not the tier's goal of 10.
    EXPECT_EQ(Row(0).description->text, "Done  (30)");
    EXPECT_FALSE(ButtonOf(Row(0)).activeSelf());
    Hide();
    Show();
    EXPECT_EQ(Row(0).description->text, "Done  (30)") << "the same after showing again";
}

// Showing the screen again brings a row up to date with what happened while it was hidden.
TEST_F(AchievementListTest, ShowingTheScreenAgainRefreshesTheRows) {
    AddAchievement("Carrots", "Carrot", 100, 3);
    Frames(1);
    PlayerData::AddFlagScore("Carrot", 50);
    Show();
    EXPECT_EQ(Row(0).description->text, "50 / 100");
    EXPECT_EQ(Row(0).button->color, InterfaceShared::grey);
    // The 60 added while hidden makes 50 + 60 = 110, past the goal of 100, so the row turns from
    // grey to white without a claim.
    Hide();
    PlayerData::AddFlagScore("Carrot", 60);
    Show();
    EXPECT_EQ(Row(0).description->text, "110 / 100");
    EXPECT_EQ(Row(0).button->color, InterfaceShared::white);
}

// The badge waits for the achievement screen's tab: hidden while it is locked, even with a tier to claim.
TEST_F(AchievementListTest, TheBadgeStaysHiddenWhileTheAchievementTabIsLocked) {
    AddAchievement("Carrots", "Carrot", 10, 3);
    auto& badge = canvas->AddComponent<engine::Image>();
    engine::GameObject& tabObject = Child(*canvas, "AchievementTab", {0, 0.9f}, {0.2f, 1});
    auto& tab = tabObject.AddComponent<Tab>();
    tab.unlockFlagID = "AchievementTabUnlock";
    tab.unlockFlagScore = 3;
    Manager().achievementNotification = &badge;
    Manager().achievementTab = &tab;
    Frames(1);
    // A score equal to the goal is enough to claim: this same 10 of 10 lights the badge further
    // down, so until then the locked tab is what holds it back.
    PlayerData::AddFlagScore("Carrot", 10);
    Manager().AchievementNotificationUpdate();
    EXPECT_FALSE(badge.enabled());
    // Exactly the unlock score of 3 opens the tab. The test asks for the badge update itself after
    // each change.
    PlayerData::AddFlagScore("AchievementTabUnlock", 3);
    Manager().AchievementNotificationUpdate();
    EXPECT_TRUE(badge.enabled());
    PlayerData::GetFlag("AchievementTabUnlock")->Ascension(AscensionType::Default);
    Manager().AchievementNotificationUpdate();
    EXPECT_TRUE(badge.enabled()) << "the tab is judged by its flag's all-time score";
}

// Two tiers of Carrots can be claimed, Cabbages none, and Corn is not started: one press claims both tiers,
// as two presses of the Carrots row would, and leaves every row where it is (Carrots first, as it was shown);
// a press with nothing left only refuses.
TEST_F(AchievementListTest, ClaimAllClaimsEveryTierTheRowsOfferInOnePress) {
    AddAchievement("Cabbages", "Cabbage", 100, 2);
    AddAchievement("Carrots", "Carrot", 10, 3);
    AddAchievement("Corn", "Corn", 10, 3);
    auto& badge = canvas->AddComponent<engine::Image>();
    Manager().achievementNotification = &badge;
    engine::GameObject& claimAll = Child(*screen, "ClaimAll", {0, 0}, {1, 0.05f});
    auto& image = claimAll.AddComponent<engine::Image>();
    auto& claimer = claimAll.AddComponent<AchievementClaimAll>();
    claimer.list = content->GetComponent<AchievementCreator>();
    claimAll.AddComponent<engine::Button>().onClick.Add({&claimer, &AchievementClaimAll::OnClick});
    Frames(1);
    PlayerData::AddFlagScore("Cabbage", 50);
    PlayerData::AddFlagScore("Carrot", 150);
    Manager().AchievementNotificationUpdate();
    Show();
    Frames(1);
    EXPECT_EQ(image.color, InterfaceShared::white);
    TakeSounds();

    EXPECT_TRUE(engine::Interface::Click(claimAll).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Success"});
    EXPECT_EQ(Row(0).achievement->title, "Carrots") << "shown first, and left there once claimed";
    EXPECT_EQ(Row(0).description->text, "150 / 1000");
    EXPECT_EQ(Row(0).button->color, InterfaceShared::grey);
    EXPECT_FALSE(badge.enabled());
    Frames(2);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 10);
    EXPECT_EQ(image.color, InterfaceShared::grey);

    EXPECT_TRUE(engine::Interface::Click(claimAll).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Refusal"});
    Frames(2);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Diamond)->Amount(), 10);
}

}  // namespace
