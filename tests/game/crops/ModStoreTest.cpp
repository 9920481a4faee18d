/*
 * Checks how a modifier store's target text selects crops, and that a selected crop then reprices
 * when the store's level changes. The fixture puts four crops of two currencies behind a
 * GameManager. Stores are loaded first and then told so through OnLoaded, after which they are
 * found in the crops' modifier lists without any AddMods call in the tests.
 */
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
        // The order matters: Reached() lists ids in this order, the expected lists are compared
        // element by element, and index 0 must be the carrot.
        for (auto [id, coin] :
             {std::pair{"Carrot", CoinType::Red}, std::pair{"RedBerry", CoinType::Red},
              std::pair{"GreenBerry", CoinType::Green}, std::pair{"GreenTurnip", CoinType::Green}}) {
            auto crop = game::testing::MakeCrop(id);
            crop->coinType = coin;
            gameData.dropDatas.push_back(std::move(crop));
        }
        engine.scene().Build([&] {
            auto& manager = engine.scene().CreateObject("GameManager").AddComponent<GameManager>();
            manager.gameData = &gameData;
        });
    }

    std::vector<std::string> Reached(const std::string& target) {
        auto store = game::testing::MakeModStore("Mod" + target, Mod::Price, target);
        store->Load(0, false);
        store->OnLoaded();
        std::vector<std::string> ids;
        for (auto& crop : gameData.dropDatas) {
            auto& mods = crop->PriceMods;
            if (std::find(mods.begin(), mods.end(), store.get()) != mods.end()) ids.push_back(crop->id);
            // The store dies when this function returns, so each crop's modifiers are reset to
            // leave no pointer to it and give the next target a fresh start.
            crop->InitializeMods();
        }
        return ids;
    }

    GameData gameData;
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
    auto store = game::testing::MakeModStore("CarrotPrice2", Mod::Price, "Carrot");
    store->calculateType = CalculateType::Add;
    store->valuePerLevel = 5;
    store->Load(0, false);
    store->OnLoaded();
    DropData& carrot = *gameData.dropDatas[0];
    // Reading the price at level 0 first gives the crop a chance to cache 10; the later 10 + 5 x 3
    // = 25 then shows that the level change reached it.
    EXPECT_EQ(carrot.Price(), 10);
    store->SetLevel(3);
    EXPECT_EQ(carrot.Price(), 25);
}

}  // namespace
