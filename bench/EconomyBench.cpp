#include <benchmark/benchmark.h>

#include "game/core/GameContext.h"
#include "game/economy/Store.h"
#include "game/save/PlayerData.h"

namespace {

// Growth 100000 at level 9999: a cost of about 50,000 digits, the largest a store can reach.
void FirstCostComputationAtTheHighestLevel(benchmark::State& state) {
    CostRule rule = CostRule::Growing(100, 100000.0f);
    for (auto _ : state) benchmark::DoNotOptimize(rule.CostAt(9999));
}
BENCHMARK(FirstCostComputationAtTheHighestLevel)->Unit(benchmark::kMicrosecond);

// Rows read the cost on every balance change: the cached read is what they pay.
void CachedCostRead(benchmark::State& state) {
    GameContext context;
    PlayerData playerData;
    PlayerData::SetCurrent(&playerData);
    StoreDef def;
    def.id = "CarrotPrice";
    def.costRule = CostRule::Growing(100, 0.15f);
    Store store(def);
    store.Load(0, false);
    store.SetLevel(1000);  // a cost of about 10^62
    benchmark::DoNotOptimize(store.Cost());
    for (auto _ : state) benchmark::DoNotOptimize(store.Cost());
}
BENCHMARK(CachedCostRead);

}  // namespace
