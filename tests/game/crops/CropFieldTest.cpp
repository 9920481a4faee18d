#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "GameSceneTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/RunRecords.h"
#include "game/crops/Collector.h"
#include "game/crops/EventStore.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/crops/Upgrade.h"
#include "game/economy/Coin.h"

namespace {

using engine::BigInteger;

// Crop kinds on the real field, with the harvester stopped: crops drop on their own, plants are sold by hand.
class CropFieldTest : public game::testing::GameSceneTest {
protected:
    void StartField() {
        Start();
        Frames(2);
        engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    }

    DropData& Carrot() { return Crop("Carrot"); }
    DropData& Crop(const std::string& id) { return *GameManager::DropData().at(id); }
    // Before StartField.
    DropDataDef& AddCrop(const std::string& id, CoinType coinType) {
        DropDataDef& crop = catalogue->gameData.dropDatas.emplace_back(game::testing::MakeCrop(id));
        crop.coinType = coinType;
        return crop;
    }
    Coin& Red() { return *RunRecords::Current().coins[0]; }

    // The plants on the field by crop id.
    std::map<std::string, int> PlantsOnTheField() {
        std::map<std::string, int> counts;
        engine::GameObject& drops = *engine.scene().Find("Drops");
        for (int i = 0; i < drops.childCount(); ++i)
            ++counts[drops.GetChild(i).GetComponent<Plant>()->Data->def.id];
        return counts;
    }
    Plant& NewestPlant() {
        engine::GameObject& drops = *engine.scene().Find("Drops");
        return *drops.GetChild(drops.childCount() - 1).GetComponent<Plant>();
    }
};

// Green is locked until its unlock shop is bought; the turnip's own yield store waits for a flag never
// reached. Both keep cycling their accumulators without dropping, on their own or in a shower.
TEST_F(CropFieldTest, ACropWhoseCurrencyOrYieldStoreIsLockedDropsNothing) {
    AddCrop("GreenBerry", CoinType::Green);
    ModStoreDef& turnipAmount = AddCrop("RedTurnip", CoinType::Red).dropAmountShop;
    turnipAmount.unlockFlagID = "NeverReached";
    turnipAmount.unlockFlagScore = 1;
    for (DropDataDef& crop : catalogue->gameData.dropDatas) crop.dropTime = 0.25f;
    StartField();
    DropData& berry = Crop("GreenBerry");
    DropData& turnip = Crop("RedTurnip");
    Frames(60);
    std::map<std::string, int> dropped = PlantsOnTheField();
    EXPECT_GE(dropped["Carrot"], 3);  // one drop every quarter of a second
    EXPECT_EQ(dropped.size(), 1u);
    for (DropData* crop : {&Carrot(), &berry, &turnip}) {
        EXPECT_LT(crop->count, crop->def.dropTime) << crop->def.id;
        crop->DropGiant(1);
    }
    ++dropped["Carrot"];
    EXPECT_EQ(PlantsOnTheField(), dropped);
}

// An interest store of the carrot at level 1 pays 1 % of the holdings on every giant carrot sold, after the
// sale itself has been credited; normal sales pay no interest.
TEST_F(CropFieldTest, AGiantSaleRunsTheCropsEventStoresAndPaysInterestOnTheHoldings) {
    game::testing::AddCarrotInterest(*catalogue, 0.01f, 10);
    catalogue->gameData.dropDatas[0].dropTime = 1e9f;
    StartField();
    EventStore& store = game::testing::CarrotInterest();
    store.SetLevel(1);
    Red().ChangeAmount(10000);

    Plant::Create(Carrot(), 1, 0);
    NewestPlant().SellAsync();
    Frames(5);
    EXPECT_EQ(Red().Amount(), 10000 + 10);
    EXPECT_TRUE(FieldStatistics::Current().interestIncome.empty());

    Plant::Create(Carrot(), 1, 1);
    Plant& giant = NewestPlant();
    Frames(31);  // a giant is protected for half a second
    giant.SellAsync();
    Frames(5);
    const BigInteger held = 10010 + 1000;  // the giant price is credited before the interest is worked out
    EXPECT_EQ(Red().Amount(), held + held / 100);
    EXPECT_EQ(FieldStatistics::Current().interestIncome[CoinType::Red], held / 100);
    EXPECT_EQ(FieldStatistics::Current().saleIncome[CoinType::Red], 1010);
}

}  // namespace
