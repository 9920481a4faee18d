#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ShopTest.h"
#include "engine/ui/Interface.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/ui/InterfaceShared.h"

namespace {

class SlotTest : public game::testing::ShopTest {
protected:
    SlotTest() {
        // The second argument is the maximum level: Barn's 25 shows up in its label, 99999 is left
        // out of Silo's, and 1 makes Tractor a one-time purchase.
        AddStore("Silo", 99999);
        AddStore("Barn", 25);
        AddStore("Tractor", 1);
        AddStore("AutoHarvest", 1);
        AddStore("EarthPlow", 99999, CoinType::Earth);
        StartGame();
    }

    static Store& StoreOf(const std::string& id) {
        for (Store* store : GameManager::instance()->Stores())
            if (store->def.id == id) return *store;
        throw std::runtime_error("no store " + id);
    }
    Slot& MakeRow(const std::string& id) { return *Slot::Create(StoreOf(id), *canvas); }
};

TEST_F(SlotTest, TheLevelLabelShowsTheLevelAndAnyMaximumBut99999) {
    struct Case {
        const char* store;
        std::int32_t level;
        const char* label;
    };
    // Silo and Barn share level 12, so only the maximum makes their labels differ; the stored
    // level -1 has to read as 0.
    const Case cases[] = {
        {"Silo", 12, "Lv.12"}, {"Barn", 12, "Lv.12/25"}, {"Silo", -1, "Lv.0"},  // a new store
    };
    for (const Case& c : cases) {
        StoreOf(c.store).SetLevel(c.level);
        Slot& row = MakeRow(c.store);
        EXPECT_EQ(row.buttonText->text, c.label) << c.store << " at " << c.level;
        EXPECT_EQ(row.title->text, std::string(c.store) + " name");
        EXPECT_EQ(row.description->text, std::string(c.store) + " description");
        EXPECT_EQ(row.icon->spriteName, std::string(c.store) + "Icon");
        // The tag picks the icon by its index within a sheet, so the index and the sheet checked
        // below are only right together.
        EXPECT_EQ(row.cost->text, "<sprite=2>10");
        EXPECT_EQ(row.cost->spriteSheet, coinIcons);
    }
}

TEST_F(SlotTest, TheEarthCostTextShowsItsIconFromTheFirstFallbackSheet) {
    Slot& row = MakeRow("EarthPlow");
    EXPECT_EQ(row.cost->text, "<sprite=7>10");
    EXPECT_EQ(row.cost->spriteSheet, earthIcons);
}

// Without a UI manager the label is empty, not a crash.
TEST_F(SlotTest, AOneTimePurchaseShowsThePurchaseLabelInPlaceOfTheLevel) {
    for (const char* expected : {"Buy", ""}) {
        Slot& row = MakeRow("Tractor");
        EXPECT_EQ(row.buttonText->text, "");
        engine::Text& label = SecondLabel(row);
        EXPECT_EQ(label.text, expected);
        EXPECT_FLOAT_EQ(label.transform().localPosition().x, 13);
        EXPECT_FLOAT_EQ(label.transform().localPosition().y, 12);
        // The first pass reads its label with the UI manager alive and then destroys it; the
        // second pass builds a new row without one and skips this step. The frame lets the
        // destruction finish before that row is made.
        if (UIManager* manager = UIManager::instance()) engine::Destroy(manager->gameObject());
        Frames(1);
    }
}

TEST_F(SlotTest, AFinishedStoreShowsTheDoneTextAndNoButton) {
    StoreOf("Barn").SetLevel(25);
    Slot& row = MakeRow("Barn");
    EXPECT_EQ(row.description->text, "Done");
    EXPECT_FALSE(ButtonOf(row).activeSelf());
    EXPECT_EQ(row.button->color, InterfaceShared::grey);
    // 1000 is far above the price of 10 and would turn the button of an unfinished row white.
    CoinOf(CoinType::Red).ChangeAmount(1000);
    EXPECT_EQ(row.button->color, InterfaceShared::grey) << "a finished row follows no amount";
}

TEST_F(SlotTest, TheButtonIsWhiteFromAnAmountEqualToTheCostAndGreyBelowIt) {
    Slot& row = MakeRow("Silo");
    Coin& red = CoinOf(CoinType::Red);
    // ChangeAmount sets the balance and does not add to it: 10 just meets the price of 10, and the
    // 9 that follows is one short.
    red.ChangeAmount(10);
    EXPECT_EQ(row.button->color, InterfaceShared::white);
    red.ChangeAmount(9);
    EXPECT_EQ(row.button->color, InterfaceShared::grey);
}

TEST_F(SlotTest, APressBuysALevelWithTheSuccessSoundOrRefusesWithTheRefusalSound) {
    Slot& row = MakeRow("Barn");
    // 15 pays for one level at 10 and leaves 5, so the second press below has to be refused.
    CoinOf(CoinType::Red).ChangeAmount(15);
    sounds().Clear();
    ASSERT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
    EXPECT_EQ(StoreOf("Barn").Level(), 1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Success"});
    EXPECT_EQ(row.buttonText->text, "Lv.1/25");
    EXPECT_EQ(CoinOf(CoinType::Red).Amount(), 5);
    EXPECT_EQ(row.button->color, InterfaceShared::grey) << "recoloured from the balance after the charge";

    sounds().Clear();
    ASSERT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
    EXPECT_EQ(StoreOf("Barn").Level(), 1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"Refusal"});
}

// Level 1 is Off and level 2 is On; each press also writes the level into the flag's Earth snapshot.
TEST_F(SlotTest, AnAutoStoreOnceBoughtSwitchesOffAndOnWritingTheEarthSnapshot) {
    Slot& row = MakeRow("AutoHarvest");
    CoinOf(CoinType::Red).ChangeAmount(10);
    // This press is the purchase: it spends the whole balance of 10 and leaves the store at level
    // 1.
    ASSERT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
    EXPECT_EQ(row.cost->text, "Off");
    EXPECT_EQ(SecondLabel(row).text, "Switch");
    EXPECT_EQ(row.button->color, InterfaceShared::white) << "a switch can always be pressed";
    struct Press {
        std::int32_t level;
        const char* shown;
        const char* earthScore;
    };
    // The presses take the level from 1 to 2, back to 1 and to 2 again, all with a balance of 0,
    // so none of them could be paid for.
    for (const Press& press : {Press{2, "On", "2"}, Press{1, "Off", "1"}, Press{2, "On", "2"}}) {
        sounds().Clear();
        ASSERT_TRUE(engine::Interface::Click(ButtonOf(row)).clicked());
        EXPECT_EQ(StoreOf("AutoHarvest").Level(), press.level);
        EXPECT_EQ(PlayerData::GetFlagScore("AutoHarvest", AscensionType::Default), press.level);
        EXPECT_EQ(PlayerData::GetFlag("AutoHarvest")->earthScore, press.earthScore);
        EXPECT_EQ(row.cost->text, press.shown);
        EXPECT_EQ(Heard(), std::vector<std::string>{"Success"});
    }
    EXPECT_EQ(CoinOf(CoinType::Red).Amount(), 0) << "switching is free";
}

TEST_F(SlotTest, ARowStopsFollowingItsCoinAtItsDestruction) {
    Coin& red = CoinOf(CoinType::Red);
    // The coin may already have other listeners, so the test compares with this count and not with
    // zero.
    const int before = red.OnUpdateAmount.Count();
    Slot& row = MakeRow("Silo");
    EXPECT_EQ(red.OnUpdateAmount.Count(), before + 1);
    engine::Destroy(row.gameObject());
    Frames(1);
    EXPECT_EQ(red.OnUpdateAmount.Count(), before);
    red.ChangeAmount(10);  // reaches no row that is gone
}

}  // namespace
