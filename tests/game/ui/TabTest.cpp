/*
 * Checks when a tab opens its screen and how its icon tells the player. The icon is dark until the
 * tab's flag reaches the threshold, then grey, and white while the tab is selected. The tests move
 * flags through PlayerData and press through the interface, so each press runs the tab's own
 * OnClick.
 */
#include <gtest/gtest.h>

#include "TabBar.h"
#include "engine/ui/Interface.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/Tab.h"

namespace {

using game::testing::TabBarTest;
using TabTest = TabBarTest;

// Black at an alpha of about 0.78, the icon colour of a tab that is still locked.
constexpr engine::Color dark{0, 0, 0, 200.0f / 255};

TEST_F(TabTest, ALockedTabRefusesWithSoundOneAndStaysDarkUntilItsFlagReachesTheThreshold) {
    Tab& tab = AddTab({"FarmTab", farm, "FarmTabUnlock", 5});
    Frames(2);
    EXPECT_EQ(tab.shopPanel, storePanel) << "found under the UI manager at load";
    EXPECT_EQ(IconColor(tab), dark);
    EXPECT_FALSE(tab.IsUnlocked());
    TakeSounds();

    // The click itself lands even on a locked tab, because the button stays live and the refusal
    // comes from the tab.
    EXPECT_TRUE(engine::Interface::Click(tab.gameObject()).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Refusal"});
    EXPECT_FALSE(storePanel->activeSelf());
    EXPECT_EQ(IconColor(tab), dark);

    // 4 is one below the threshold of 5, so this pair of steps shows that reaching the threshold
    // is enough, and that the icon follows the flag without a frame passing.
    PlayerData::SetFlag("FarmTabUnlock", 4);
    EXPECT_EQ(IconColor(tab), dark);
    PlayerData::SetFlag("FarmTabUnlock", 5);
    EXPECT_EQ(IconColor(tab), InterfaceShared::grey);
    EXPECT_TRUE(tab.IsUnlocked());
    EXPECT_TRUE(engine::Interface::Click(tab.gameObject()).clicked());
    EXPECT_EQ(TakeSounds(), Sounds{"Tap"});
    EXPECT_TRUE(storePanel->activeSelf());
    EXPECT_EQ(IconColor(tab), InterfaceShared::white) << "the selected tab";
}

// An ascension sets the flag's current score back to 0 while its all-time score stays: the icon stays grey
// either way, but only a tab that keeps its unlock still opens its screen.
TEST_F(TabTest, AfterAnAscensionOnlyATabThatKeepsItsUnlockStillOpens) {
    struct Case {
        bool maintain;
        Sounds heard;
        bool opens;
    };
    const Case cases[] = {{true, {"Tap"}, true}, {false, {"Refusal"}, false}};
    // The tabs start at 0 and 0.5 of the width and are 0.2 wide, so they do not overlap and each
    // click reaches the tab it is meant for.
    Tab& keeps = AddTab({"KeepsTab", farm, "KeepsUnlock", 5, true, 0});
    Tab& drops = AddTab({"DropsTab", upgrade, "DropsUnlock", 5, false, 0.5f});
    Frames(2);
    for (const char* flag : {"KeepsUnlock", "DropsUnlock"}) {
        PlayerData::SetFlag(flag, 5);
        PlayerData::GetFlag(flag)->Ascension(AscensionType::Default);
        ASSERT_EQ(PlayerData::GetFlagScore(flag, AscensionType::Default), 0);
    }
    TakeSounds();
    for (const Case& c : cases) {
        Tab& tab = c.maintain ? keeps : drops;
        // This holds for both tabs, so IsUnlocked alone does not tell whether a press will open
        // the screen.
        EXPECT_TRUE(tab.IsUnlocked()) << c.maintain;
        EXPECT_EQ(IconColor(tab), InterfaceShared::grey) << c.maintain;
        EXPECT_TRUE(engine::Interface::Click(tab.gameObject()).clicked());
        EXPECT_EQ(TakeSounds(), c.heard) << c.maintain;
        EXPECT_EQ(tab.shopType->activeSelf(), c.opens) << c.maintain;
    }
    EXPECT_EQ(IconColor(drops), InterfaceShared::grey) << "the refused tab is not selected";
}

// With `isMaintainUnlock` the icon follows the all-time score from the load on, not the announced one.
TEST_F(TabTest, ATabThatKeepsItsUnlockIsGreyAtLoadAfterAnAscension) {
    Tab& tab = AddTab({"KeepsTab", farm, "KeepsUnlock", 5, true});
    Frames(1);
    PlayerData::SetFlag("KeepsUnlock", 5);
    Flag* flag = PlayerData::GetFlag("KeepsUnlock");
    flag->Ascension(AscensionType::Default);
    // Raising the event again repeats the load with a current score of 0 and an all-time score of
    // 5.
    GameManager::Loaded().Invoke();
    EXPECT_EQ(IconColor(tab), InterfaceShared::grey);
}

}  // namespace
