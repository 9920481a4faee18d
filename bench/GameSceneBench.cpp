#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"

namespace {

// The stores of a late game: shops bought with Red, beside the price boost.
std::unique_ptr<Catalogue> MakeCatalogue(int storeCount) {
    auto catalogue = MakeMinimalCatalogue();
    for (int i = 1; i < storeCount; ++i) {
        StoreDef& store = catalogue->gameData.shops.emplace_back();
        store.id = "Store" + std::to_string(i);
        store.costRule = CostRule::Growing(100, 0.15f);
        store.maxLevel = 100;
    }
    return catalogue;
}

void GameSceneFrame(benchmark::State& state) {
    BenchGame game(MakeCatalogue(static_cast<int>(state.range(0))), 1.0f / 60.0f);
    for (auto _ : state) game.engine.RunFrame();
}
BENCHMARK(GameSceneFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
