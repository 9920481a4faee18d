#include "game/core/RunRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "GameSceneTest.h"
#include "TestCatalogue.h"
#include "game/core/Catalogue.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"

namespace {

TEST(RunRecords, AreMadeFromTheDefinitionsInCatalogueOrderAndASecondStartUpKeepsTheFirstOnes) {
    GameContext context;
    auto first = game::testing::MakeTestCatalogue();
    first->coins[1].unlock = true;
    RunRecords& records = RunRecords::Current();
    records.Make(*first);
    ASSERT_EQ(records.coins.size(), first->coins.size());
    for (std::size_t i = 0; i < records.coins.size(); ++i)
        EXPECT_EQ(&records.coins[i]->def, &first->coins[i]);
    EXPECT_TRUE(records.coins[1]->unlock) << "a new run starts from the designer's unlock";
    Coin* red = records.coins[0].get();
    red->ChangeAmount(5);
    red->ChangeUnlock(true);

    auto second = game::testing::MakeTestCatalogue();
    second->coins.pop_back();
    records.Make(*second);
    ASSERT_EQ(records.coins.size(), first->coins.size());
    EXPECT_EQ(records.coins[0].get(), red);
    EXPECT_EQ(red->Amount(), 5);
    EXPECT_FALSE(first->coins[0].unlock) << "the live unlock is the coin's, not its definition's";
    ASSERT_EQ(records.dropDatas.size(), 1u);
    EXPECT_EQ(&records.dropDatas[0]->def, &first->gameData.dropDatas[0]);
    EXPECT_EQ(&records.dropDatas[0]->priceShop->def, &first->gameData.dropDatas[0].priceShop);
}

class RunRecordsInTheScene : public game::testing::GameSceneTest {};

TEST_F(RunRecordsInTheScene, AReloadPlaysTheSameRecordsAsTheSceneBefore) {
    Start();
    Frames(2);
    std::vector<const Coin*> played(Manager().coins.begin(), Manager().coins.end());
    ASSERT_EQ(played.size(), catalogue->coins.size());
    const std::vector<Store*> stores = Manager().Stores();
    const DropData* carrot = GameManager::DropData().at("Carrot");
    engine.LoadScene(gameSceneName);
    Frames(2);
    const RunRecords& records = RunRecords::Current();
    ASSERT_EQ(records.coins.size(), played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(records.coins[i].get(), played[i]);
        EXPECT_EQ(Manager().coins[i], played[i]);
        EXPECT_EQ(GameManager::FindCoin(played[i]->Type()), played[i]);
    }
    EXPECT_EQ(Manager().Stores(), stores);
    EXPECT_EQ(records.EveryStore(), stores);
    EXPECT_EQ(GameManager::DropData().at("Carrot"), carrot);
    EXPECT_EQ(records.dropDatas[0].get(), carrot);
}

}  // namespace
