#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/core/Catalogue.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/RunRecords.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/save/PlayerData.h"

namespace {

// The player data against a game manager with two coins and two shops.
class PlayerDataWithTheGame : public ::testing::Test {
protected:
    PlayerDataWithTheGame() {
        PlayerData::SetCurrent(&data);
        for (const char* id : {"Farm", "Mill"}) catalogue.gameData.shops.emplace_back().id = id;
        catalogue.gameData.shops[1].level = 4;  // the designer's level, which no load has replaced
        records.Make(catalogue);
        engine::GameObject& object = engine.scene().CreateObject("GameManager");
        engine.scene().Build([&] {
            auto& manager = object.AddComponent<GameManager>();
            manager.gameData = &catalogue.gameData;
            manager.records = &records;
            manager.coins = {&red, &green};
        });
    }
    ~PlayerDataWithTheGame() override { engine.scene().Clear(); }

    GameContext context;
    PlayerData data;
    Catalogue catalogue;
    RunRecords& records = RunRecords::Current();
    const CoinDef redDef = game::testing::MakeCoin(CoinType::Red);
    const CoinDef greenDef = game::testing::MakeCoin(CoinType::Green);
    Coin red{redDef};
    Coin green{greenDef};
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform};
};

TEST_F(PlayerDataWithTheGame, SavingRecordsEveryCoinAndStoreInOrder) {
    engine::ManualClock clock(engine::Clock::ParseLocalText("2026/02/03 04:05:06").value());
    red.Load("250", true);
    green.Load("7", false);
    records.shops[1]->unlock = true;

    data.OnSaving();
    ASSERT_EQ(data.coinDatas.size(), 2u);
    EXPECT_EQ(data.coinDatas[0].type, CoinType::Red);
    EXPECT_EQ(data.coinDatas[0].amount, "250");
    EXPECT_TRUE(data.coinDatas[0].unlock);
    EXPECT_EQ(data.coinDatas[1].type, CoinType::Green);
    EXPECT_EQ(data.coinDatas[1].amount, "7");
    ASSERT_EQ(data.storeSaveDatas.size(), 2u);
    EXPECT_EQ(data.storeSaveDatas[0].id, "Farm");
    EXPECT_EQ(data.storeSaveDatas[1].id, "Mill");
    EXPECT_EQ(data.storeSaveDatas[1].level, 4);
    EXPECT_TRUE(data.storeSaveDatas[1].unlock);
    EXPECT_EQ(data.savedTime, "2026/02/03 04:05:06");
}

TEST_F(PlayerDataWithTheGame, LoadingGivesEachCoinItsFirstRecordOrNothing) {
    // Without a readable saved time OnLoaded would start a new game and Red would end at 0, not
    // 77.
    data.savedTime = "2026/02/03 04:05:06";
    data.coinDatas = {
        {static_cast<CoinType>(42), "9", true}, {CoinType::Red, "77", true}, {CoinType::Red, "1", false}};
    data.OnLoaded();
    EXPECT_EQ(red.Amount(), 77);
    EXPECT_TRUE(red.unlock);
    EXPECT_EQ(green.Amount(), 0);
    EXPECT_EQ(data.coinDatas.size(), 3u);  // unmatched records stay until the next save
}

TEST_F(PlayerDataWithTheGame, ARecordThatWasNeverSavedStartsANewGame) {
    data.coinDatas = {{CoinType::Red, "77", true}};
    // Goes into data.flags, because data is the current record; data.savedTime stays unset, which
    // is what makes this a new game.
    PlayerData::SetFlag("Leftover", 3);
    data.OnLoaded();
    EXPECT_EQ(red.Amount(), 0);
    EXPECT_TRUE(data.coinDatas.empty());
    EXPECT_EQ(data.flags.Find("Leftover"), nullptr);
}

}  // namespace
