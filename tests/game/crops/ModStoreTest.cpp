#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "TestCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using Mod = ModStore::ModType;

// The crops a modifier store's target reaches, by id, in catalogue order.
class ModStoreTargeting : public game::testing::GameTest {
protected:
    ModStoreTargeting() {
        for (auto [id, coin] :
             {std::pair{"Carrot", CoinType::Red}, std::pair{"RedBerry", CoinType::Red},
              std::pair{"GreenBerry", CoinType::Green}, std::pair{"GreenTurnip", CoinType::Green}}) {
            DropDataDef& crop = catalogue.gameData.dropDatas.emplace_back(game::testing::MakeCrop(id));
            crop.coinType = coin;
        }
        records.Make(catalogue);
        engine.scene().Build([&] {
            auto& manager = engine.scene().CreateObject("GameManager").AddComponent<GameManager>();
            manager.gameData = &catalogue.gameData;
            manager.records = &records;
        });
    }

    std::vector<std::string> Reached(const std::string& target) {
        auto store =
            definitions.Make<ModStore>(game::testing::MakeModStore("Mod" + target, Mod::Price, target));
        store->Load(0, false);
        store->OnLoaded();
        std::vector<std::string> ids;
        for (auto& crop : records.dropDatas) {
            auto& mods = crop->PriceMods;
            if (std::find(mods.begin(), mods.end(), store.get()) != mods.end()) ids.push_back(crop->ID());
            crop->InitializeMods();
        }
        return ids;
    }

    Catalogue catalogue;
    RunRecords& records = RunRecords::Current();
};

TEST_F(ModStoreTargeting, EachTargetFormReachesItsCrops) {
    using Ids = std::vector<std::string>;
    struct Case {
        std::string target;
        Ids reached;
    };
    const Case cases[] = {
        {"ALL", {"Carrot", "RedBerry", "GreenBerry", "GreenTurnip"}},
        {"GreenCoin", {"GreenBerry", "GreenTurnip"}},
        {"CoinGreen", {"GreenBerry", "GreenTurnip"}},
        {"0Coin", {"GreenBerry", "GreenTurnip"}},  // the number of a coin type names it too
        {"greenCoin", {}},                         // names are case-sensitive
        {"BlueCoin", {}},
        {"Berry", {"RedBerry", "GreenBerry"}},
        {"berry", {}},
        {"Carrot", {"Carrot"}},
        {"SUN", {}},
        {"EARTH", {}},
        {"TouchRadius", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Reached(c.target), c.reached) << c.target;
}

TEST_F(ModStoreTargeting, ATargetedCropFollowsTheStoreLevel) {
    ModStoreDef def = game::testing::MakeModStore("CarrotPrice2", Mod::Price, "Carrot");
    def.calculateType = CalculateType::Add;
    def.valuePerLevel = 5;
    auto store = definitions.Make<ModStore>(std::move(def));
    store->Load(0, false);
    store->OnLoaded();
    DropData& carrot = *records.dropDatas[0];
    EXPECT_EQ(carrot.Price(), 10);
    store->SetLevel(3);
    EXPECT_EQ(carrot.Price(), 25);
}

}  // namespace
