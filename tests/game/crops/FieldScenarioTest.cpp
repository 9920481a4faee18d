#include <gtest/gtest.h>

#include <map>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/CatalogueLoader.h"
#include "game/crops/Collector.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/progress/Flag.h"
#include "game/scene/Autoplay.h"
#include "game/scene/InterfaceLoader.h"

namespace {

using engine::BigInteger;

class FieldScenario : public game::testing::GameSceneTest {
protected:
    // The shipped catalogue: the game as it is played.
    FieldScenario() {
        CatalogueLoad load = LoadCatalogue(IDLEFARM_DATA_DIR "/catalogue.json");
        EXPECT_TRUE(load.problems.empty());
        // Assigns into the object the fixture already holds, before the test calls Start().
        if (load.catalogue) *catalogue = std::move(*load.catalogue);
    }

    std::int64_t LivePlants() {
        engine::GameObject* drops = engine.scene().Find("Drops");
        std::int64_t live = 0;
        for (int i = 0; i < drops->childCount(); ++i) {
            if (drops->GetChild(i).GetComponent<Plant>()) ++live;
        }
        return live;
    }

    BigInteger TotalAmount(CoinType type) {
        // The score's name is built from the currency, such as RedTotalAmount.
        return PlayerData::GetFlagScore(std::string(CoinTypeName(type)) + "TotalAmount",
                                        AscensionType::Default);
    }
};

// Ten minutes of play, then the harvest stops and the field is left until every sale has finished: nothing
// may be lost or counted twice on the way. The autoplay buys through the shipped interface.
TEST_F(FieldScenario, AutoplayForTenMinutesLosesNoSaleAndCountsNoneTwice) {
    assets.autoplay = PlayStyle::Active;
    assets.interface = LoadInterface(IDLEFARM_DATA_DIR "/interface.json", *catalogue).layout;
    Start();
    Frames(10 * 60 * 60);
    engine::Destroy(*engine.scene().Find("Autoplay"));
    engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    for (int frame = 0; frame < 600 && FieldStatistics::Current().salesUnderWay > 0; ++frame) Frames(1);

    const FieldStatistics& field = FieldStatistics::Current();
    EXPECT_EQ(field.salesUnderWay, 0);
    EXPECT_GT(field.salesCompleted, 100);
    EXPECT_EQ(field.plantsCreated, field.salesCompleted + LivePlants());
    EXPECT_EQ(Manager().DropsCount, LivePlants());
    std::int64_t soldCounts = 0;
    for (const auto& [crop, sold] : field.salesByCrop) {
        EXPECT_EQ(PlayerData::GetFlagScore(crop, AscensionType::Default), sold) << crop;
        soldCounts += sold;
    }
    EXPECT_EQ(soldCounts, field.salesCompleted);
    for (const CoinDef& coin : catalogue->coins) {
        BigInteger earned =
            field.saleIncome.contains(coin.type) ? field.saleIncome.at(coin.type) : BigInteger();
        if (field.interestIncome.contains(coin.type)) earned += field.interestIncome.at(coin.type);
        EXPECT_EQ(TotalAmount(coin.type), earned) << CoinTypeName(coin.type);
    }
    int levelsBought = 0;
    for (Store* store : Manager().Stores()) levelsBought += store == Manager().allAdMod ? 0 : store->Level();
    EXPECT_GT(levelsBought, 0);
}

}  // namespace
