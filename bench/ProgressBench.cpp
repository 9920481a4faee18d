#include <benchmark/benchmark.h>

#include "game/core/GameContext.h"
#include "game/progress/Achievement.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

namespace {

// Every income adds to its currency's total flag, and an achievement of 20 tiers follows it: the cost each
// addition pays for being followed (argument 1) against a flag nobody follows (argument 0).
void IncomeIntoATotalFlag(benchmark::State& state) {
    GameContext context;
    PlayerData playerData;
    PlayerData::SetCurrent(&playerData);
    Achievement reds("Red coins earned", "coin_Red", "RedTotalAmount", 1000, 10, 20, {});
    if (state.range(0) == 1) reds.Loaded();
    Flag& total = *PlayerData::GetFlag("RedTotalAmount");
    total.AddFlag(engine::BigInteger::Pow10(10));  // past the first tiers, as in a run
    const engine::BigInteger income(12345);
    for (auto _ : state) total.AddFlag(income);
}
BENCHMARK(IncomeIntoATotalFlag)->Arg(0)->Arg(1);

}  // namespace
