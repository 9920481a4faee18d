#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScenePath.h"
#include "engine/ui/Interface.h"
#include "game/core/CatalogueLoader.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/ShopUI.h"

namespace {

constexpr int shopRows = 60;
constexpr int plantsOnField = 300;
constexpr const char* redTab = "Canvas/SafeAreaPanel/---Store---/FarmScreen/CoinTabs/RedTab";
constexpr const char* farmShop = "Canvas/SafeAreaPanel/---Store---/FarmScreen/Scroll/CoinShop";

std::string ShelfId(int i) {
    std::string id = "Shelf";
    id += std::to_string(i);
    return id;
}

// The shipped catalogue with a long shelf of Red stores.
std::unique_ptr<Catalogue> ShippedCatalogue() {
    std::unique_ptr<Catalogue> catalogue = ShippedCatalogueWithoutDrops();
    for (int i = 0; i < shopRows; ++i) {
        StoreDef& store = catalogue->gameData.shops.emplace_back();
        store.id = ShelfId(i);
        store.name = store.id;
        store.coinType = CoinType::Red;
        store.costRule = CostRule::Growing(100, 0.15f);
        store.maxLevel = 100;
    }
    return catalogue;
}

// The shipped game, with or without its interface; with it, the Farm screen is open on the Red tab, which
// lists the whole shelf.
class Game : public BenchGame {
public:
    explicit Game(bool withInterface) : BenchGame(ShippedCatalogue(), 1.0f / 60.0f, withInterface) {
        if (!withInterface) return;
        tab = engine::FindByPath(engine.scene(), redTab)->GetComponent<CoinStoreTab>();
        shop = engine::FindByPath(engine.scene(), farmShop)->GetComponent<ShopUI>();
        for (int i = 0; i < shopRows; ++i) tab->idList.push_back(ShelfId(i));
        shop->Subscribe(tab->number, tab->idList);  // the tabs subscribed when the game loaded
        OpenFarmScreen();
    }

    // Replaces the plants that were sold: the harvester would otherwise sweep the field empty.
    void TopUp() {
        while (FieldStatistics::Current().livePlants < plantsOnField)
            Plant::Create(*RunRecords::Current().dropDatas[0], 1, 0);
    }

    CoinStoreTab* tab = nullptr;
    ShopUI* shop = nullptr;
};

// A rebuild of the open shop's rows and the frame that removes the old ones and places the new.
void ShopRebuild(benchmark::State& state) {
    Game game(true);
    for (auto _ : state) {
        game.shop->SwitchTab(*game.tab);
        game.engine.RunFrame();
    }
    state.counters["rows"] = static_cast<double>(game.shop->gameObject().childCount());
}
BENCHMARK(ShopRebuild)->Unit(benchmark::kMillisecond);

// A frame of the game with 300 plants on the field, kept moving: with the Farm screen open (Arg 1) and
// without any interface (Arg 0). Their difference is the interface's share of the frame.
void FrameWithPlants(benchmark::State& state) {
    Game game(state.range(0) == 1);
    game.TopUp();
    game.engine.Run(20);  // past the plants' scale tweens
    for (auto _ : state) {
        game.TopUp();
        game.PushPlants();
        game.engine.RunFrame();
    }
}
BENCHMARK(FrameWithPlants)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
