#include <gtest/gtest.h>

#include <memory>

#include "HeadlessGame.h"
#include "TestCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "game/core/GameManager.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/economy/Coin.h"
#include "game/progress/AscensionManager.h"
#include "game/save/PlayerData.h"

namespace {

using engine::BigInteger;

constexpr int rounds = 100;
constexpr int plantsPerRound = 40;

// The real scene on four free-running workers, reloaded while its sales, a purchase of many levels and a save
// are under way.
class ReloadConcurrency : public ::testing::Test, protected game::testing::HeadlessGame {
protected:
    ReloadConcurrency()
        : HeadlessGame(game::testing::MakeTestCatalogue(), 1.0f / 60.0f,
                       {.scheduler = {.workerThreads = 4}}) {
        DropDataDef& carrot = catalogue->gameData.dropDatas[0];
        carrot.dropTime = 1e9f;  // the test makes every plant itself
        // Paid in diamonds, so that Red only ever holds the start and the sales; each level raises the price
        // that sales compute on the workers.
        ModStoreDef& price = carrot.priceShop;
        price.coinType = CoinType::Diamond;
        price.valuePerLevel = 1;
        price.maxLevel = 100000;
        price.costRule = CostRule::Growing(1, 0);
        CoinDef& sun = catalogue->coins.emplace_back();
        sun.type = CoinType::Sun;
        sun.ascensionType = AscensionType::Sun;
    }

    DropData& Carrot() { return *RunRecords::Current().dropDatas[0]; }

    void SellEveryPlant() {
        engine::GameObject* drops = engine.scene().Find("Drops");
        for (int i = 0; i < drops->childCount(); ++i) {
            if (Plant* plant = drops->GetChild(i).GetComponent<Plant>()) plant->SellAsync();
        }
    }

    static BigInteger FlagScore(const std::string& id) {
        return PlayerData::GetFlagScore(id, AscensionType::Default);
    }
};

TEST_F(ReloadConcurrency, ReloadsDuringSalesAPurchaseAndASaveLoseNoCreditedSale) {
    Start();
    engine.Run(2);
    GameManager::FindCoin(CoinType::Diamond)->AddAmount(BigInteger::Pow10(30));
    engine.Run(2);
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < plantsPerRound; ++i) Plant::Create(Carrot(), 1, 0);
        SellEveryPlant();
        Carrot().priceShop->LevelUpToMax().Forget();
        GameManager::Save().Invoke();
        engine.LoadScene(gameSceneName);
        engine.Run(2);
    }
    engine.Run(2);
    const FieldStatistics& field = FieldStatistics::Current();
    const BigInteger income = field.saleIncome.at(CoinType::Red);
    EXPECT_EQ(field.salesCompleted, rounds * plantsPerRound);
    EXPECT_EQ(FlagScore("Carrot"), rounds * plantsPerRound);
    EXPECT_EQ(FlagScore("RedTotalAmount"), income);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Red)->Amount(), 1000 + income);
    EXPECT_GT(Carrot().priceShop->Level(), 0);
}

// Ascensions reset the stores, coins and flags that sales and a purchase of many levels are writing on the
// workers, and reload the scene under them; every reward lands and every sale is credited once.
TEST_F(ReloadConcurrency, AscensionsDuringSalesAndAPurchasePayEveryRewardAndLoseNoSale) {
    constexpr int ascensions = 30;
    engine::LogCapture log;
    const auto startsCompleted = [&log] { return log.Count(engine::Log::Level::Info, "load complete"); };
    Start();
    engine.Run(2);
    BigInteger rewards;
    for (int round = 0; round < ascensions; ++round) {
        GameManager::FindCoin(CoinType::Diamond)->AddAmount(20);
        engine.Run(1);
        for (int i = 0; i < plantsPerRound; ++i) Plant::Create(Carrot(), 1, 0);
        SellEveryPlant();
        Carrot().priceShop->LevelUpToMax().Forget();
        AscensionManager& ascension = *AscensionManager::instance();
        PlayerData::SetFlag("RedTotalAmount", 10000);
        ascension.sunReward = ascension.CalculateSunReward();
        rewards += ascension.sunReward;
        ascension.StartAscension();
        const int before = startsCompleted();
        // The frames after it wait for the workers, so that their count does not depend on the machine's
        // speed.
        for (int frame = 0; frame < 200 && startsCompleted() == before; ++frame) {
            engine.scheduler().WaitIdle();
            engine.Run(1);
        }
        ASSERT_EQ(startsCompleted(), before + 1);
    }
    EXPECT_EQ(FieldStatistics::Current().salesCompleted, ascensions * plantsPerRound);
    EXPECT_EQ(GameManager::FindCoin(CoinType::Sun)->Amount(), rewards);
    EXPECT_EQ(rewards, ascensions);
    EXPECT_EQ(PlayerData::GetFlag("SunAscension")->AchievedScore(), ascensions);
    EXPECT_EQ(Carrot().priceShop->Level(), 0);
}

}  // namespace
