#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameTest.h"
#include "TestCatalogue.h"
#include "game/crops/DropData.h"

namespace {

using engine::BigInteger;
using Mod = ModStore::ModType;

class DropDataTest : public game::testing::GameTest {
protected:
    DropDataTest() {
        AddCoin(CoinType::Red).Load("0", true);
        UseCrop(Carrot());
    }

    // The Carrot at a base price of 10 and a base yield of 1.
    static DropDataDef Carrot() {
        DropDataDef carrot = game::testing::MakeCrop("Carrot");
        carrot.basePrice = 10;
        carrot.baseAmount = 1;
        return carrot;
    }

    // Makes the crop kind that the test reads next; those made before stay, since their modifiers follow
    // them.
    void UseCrop(DropDataDef def) {
        crop = crops.emplace_back(definitions.Make<DropData>(std::move(def))).get();
        crop->InitializeMods();
    }

    // A modifier of this crop at a level.
    ModStore& Modifier(Mod type, CalculateType calculate, float valuePerLevel, std::int32_t level) {
        ModStoreDef def = game::testing::MakeModStore("Mod" + std::to_string(mods.size()), type, "Carrot");
        def.calculateType = calculate;
        def.valuePerLevel = valuePerLevel;
        def.level = level;
        ModStore& added = *mods.emplace_back(definitions.Make<ModStore>(std::move(def)));
        crop->AddMods(&added);
        return added;
    }

    DropData* crop = nullptr;
    std::vector<std::unique_ptr<DropData>> crops;
    std::vector<std::unique_ptr<ModStore>> mods;
};

// The products are taken in single precision: 0.7f x 10 rounds to 7 there, while the same float widened to
// double gives 6.9999998, which truncates to 6.
TEST_F(DropDataTest, PricesFollowTheModifiersInSinglePrecisionAndTruncate) {
    struct Case {
        std::int64_t basePrice;
        CalculateType calculate;
        float valuePerLevel;
        std::int32_t level;
        long long price;
    };
    const Case cases[] = {
        {10, CalculateType::Multi, 1.5f, 2, 22},  // M = 2.25, 10 x 225 / 100, truncated
        {10, CalculateType::Multi, 1.5f, 0, 10},  // skipped at level 0, not v^0
        {10, CalculateType::Add, 0.5f, 1, 10},    // trunc(0.5) adds nothing
        {10, CalculateType::Add, 2.5f, 2, 15},
        {10, CalculateType::AddRatio, 0.25f, 3, 17},  // trunc(0.75 x 10)
        {10, CalculateType::Add, 0.7f, 10, 17},       // 16 in double
        {10, CalculateType::Add, 1.4f, 5, 17},        // 16 in double
        {10, CalculateType::Add, 0.1f, 10, 11},
        {10, CalculateType::AddRatio, 0.7f, 1, 17},  // 16 in double
        {10, CalculateType::AddRatio, 0.9f, 1, 19},  // 18 in double
        {10, CalculateType::AddRatio, 0.1f, 7, 17},  // 0.1f x 7 rounds down to 0.7f, x 10 back up to 7
        {100, CalculateType::Multi, 0.7f, 2, 48},    // 0.7f squared is just below 0.49
    };
    for (const Case& c : cases) {
        DropDataDef carrot = Carrot();
        carrot.basePrice = c.basePrice;
        UseCrop(std::move(carrot));
        Modifier(Mod::Price, c.calculate, c.valuePerLevel, c.level);
        EXPECT_EQ(crop->Price(), c.price)
            << static_cast<int>(c.calculate) << " " << c.valuePerLevel << " x " << c.level;
        EXPECT_EQ(crop->GiantPrice(), c.price * 100);  // no giant price levels: exactly 100 times
    }
}

TEST_F(DropDataTest, ALevelChangeEmptiesThePriceCache) {
    ModStore& mod = Modifier(Mod::Price, CalculateType::Add, 5, 0);
    EXPECT_EQ(crop->Price(), 10);
    mod.SetLevel(2);  // announces the level, which the crop follows
    EXPECT_EQ(crop->Price(), 20);
}

TEST_F(DropDataTest, GiantPriceAndChanceIgnoreTheCalculateType) {
    Modifier(Mod::GiantPrice, CalculateType::Add, 2, 2);
    Modifier(Mod::GiantPrice, CalculateType::Multi, 3, 0);  // level 0 is skipped
    Modifier(Mod::GiantChance, CalculateType::Multi, 0.05f, 3);
    Modifier(Mod::GiantChance, CalculateType::Add, 0.1f, 1);
    EXPECT_EQ(crop->GiantPrice(), 10 * 400);
    EXPECT_FLOAT_EQ(crop->GiantChance(), 0.25f);
}

TEST_F(DropDataTest, YieldAndSpeedCombineInOrderWithinTheirLimits) {
    Modifier(Mod::DropAmount, CalculateType::Multi, 1, 1);        // applied last: x 2
    Modifier(Mod::DropAmount, CalculateType::AddRatio, 0.5f, 2);  // + 0.5 x 2 x base 1
    Modifier(Mod::DropAmount, CalculateType::Add, 1, 1);
    EXPECT_FLOAT_EQ(crop->Amount(), (1 + 1 + 1) * 2.0f);
    Modifier(Mod::DropAmount, CalculateType::Add, 1000, 1);
    EXPECT_FLOAT_EQ(crop->Amount(), 100);

    Modifier(Mod::DropChance, CalculateType::AddRatio, 1, 1);
    Modifier(Mod::DropChance, CalculateType::AddRatio, 1, 1);
    EXPECT_FLOAT_EQ(crop->DropCount(), 4);  // compounds on the running value: 1, 2, 4
    Modifier(Mod::DropChance, CalculateType::Multi, 10, 1);
    crop->OnUpdateMods(0);
    EXPECT_FLOAT_EQ(crop->DropCount(), 10);
}

TEST_F(DropDataTest, TwoAddSpeedModifiersAddUp) {
    Modifier(Mod::DropChance, CalculateType::Add, 1, 1);
    Modifier(Mod::DropChance, CalculateType::Add, 1, 1);
    EXPECT_FLOAT_EQ(crop->DropCount(), 3);
}

TEST_F(DropDataTest, TheAccumulatorDropsOnceAndStartsAgainFromZero) {
    DropDataDef carrot = Carrot();
    carrot.dropTime = 1;
    UseCrop(std::move(carrot));
    crop->DropCalculate(2.5f);
    EXPECT_EQ(crop->count, 0);
    crop->DropCalculate(0.25f);
    EXPECT_FLOAT_EQ(crop->count, 0.25f);
}

TEST_F(DropDataTest, OfflineEarningIsHalfTheExpectedSalesOfTheAbsence) {
    DropDataDef carrot = Carrot();
    carrot.dropTime = 2;
    UseCrop(std::move(carrot));
    crop->dropAmountShop->Load(0, false);
    Modifier(Mod::GiantChance, CalculateType::Add, 0.25f, 1);  // weights 750 and 250
    crop->CalculateOfflineEarning(3600);
    // (10 x 750 + 1000 x 250) x trunc(1 x 100 / (2 / 1)) x 3600 / 100000, halved
    const BigInteger expected = BigInteger(10 * 750 + 1000 * 250) * 50 * 3600 / 100000 / 2;
    EXPECT_EQ(GameManager::Coin()[CoinType::Red]->temporaryAmount, expected);
}

TEST_F(DropDataTest, ALockedCropEarnsNothingWhileAway) {
    DropDataDef carrot = Carrot();
    carrot.dropAmountShop.unlockFlagID = "NeverSold";
    carrot.dropAmountShop.unlockFlagScore = 1;
    UseCrop(std::move(carrot));
    crop->dropAmountShop->Load(0, false);
    crop->CalculateOfflineEarning(3600);
    EXPECT_EQ(GameManager::Coin()[CoinType::Red]->temporaryAmount, 0);
}

}  // namespace
