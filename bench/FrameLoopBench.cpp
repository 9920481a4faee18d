/*
 * Times Engine::RunFrame on the headless platform, with nothing added to the scene and then with
 * many objects that carry one Idle each.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

// The cheapest component there is: the loop's own cost per component is what remains.
class Idle : public engine::Component {
protected:
    void Update() override { benchmark::ClobberMemory(); }
};

void EmptyFrame(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(EmptyFrame);

void FrameWithIdleComponents(benchmark::State& state) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    for (int i = 0; i < state.range(0); ++i) engine.scene().CreateObject("idle").AddComponent<Idle>();
    engine.RunFrame();  // their Start calls
    for (auto _ : state) engine.RunFrame();
    // One item is one component in one frame, so 10 frames of 10000 objects count as 100000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
