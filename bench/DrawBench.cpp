#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "BenchGame.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/TtfFont.h"
#include "engine/core/Engine.h"
#include "engine/draw/DrawSystem.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"

namespace {

// The shipped game at 60 frames a second with `count` Carrots on the field and the Farm screen open, drawn
// into a 540 x 960 window each frame.
class DrawnField : public BenchGame {
public:
    DrawnField(int count, SDL_Renderer* target, engine::TtfFont* font)
        : BenchGame(ShippedCatalogueWithoutDrops(), 1.0f / 60, true), count(count), renderer(target, font) {
        engine::DrawSystem& drawing = engine.GetSystem<engine::DrawSystem>();
        drawing.builder().SetMeasurer(font);
        drawing.SetRenderer(&renderer);
        OpenFarmScreen();
        TopUp();
        engine.Run(20);  // past the scale tweens of the new plants
    }
    ~DrawnField() { engine.GetSystem<engine::DrawSystem>().SetRenderer(nullptr); }

    // Replaces the plants that were sold: the harvester would otherwise sweep the field empty.
    void TopUp() {
        while (FieldStatistics::Current().livePlants < count)
            Plant::Create(*RunRecords::Current().dropDatas[0], 1, 0);
    }

    int count;
    engine::SdlRenderer renderer;
};

std::unique_ptr<engine::TtfFont> OpenFont() {
    const std::optional<engine::FontFile> file = engine::FindFontFile("IPAPGothic");
    std::string problem;
    return file ? engine::TtfFont::Open(*file, problem) : nullptr;
}

// A whole frame as the window runs it: the game's step, the draw list, drawing it, and presenting. The
// accelerated renderer needs a display (run under xvfb-run, where it is OpenGL on Mesa's llvmpipe); without
// one the software renderer draws into SDL's dummy window.
void FullFrameWithDrawing(benchmark::State& state, bool software) {
    if (!std::getenv("DISPLAY")) {
        if (!software) {
            state.SkipWithError("no display: run under xvfb-run for the accelerated renderer");
            return;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    auto opened =
        engine::SdlPlatform::Open({.width = 540, .height = 960, .software = software, .paced = false});
    if (auto* problem = std::get_if<std::string>(&opened)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    auto& window = *std::get<std::unique_ptr<engine::SdlPlatform>>(opened);
    const std::unique_ptr<engine::TtfFont> font = OpenFont();
    DrawnField field(static_cast<int>(state.range(0)), window.renderer(), font.get());
    for (auto _ : state) {
        field.TopUp();
        field.engine.RunFrame();
        SDL_RenderPresent(window.renderer());
    }
    state.SetLabel(window.rendererName());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["plants"] = static_cast<double>(FieldStatistics::Current().livePlants);
}

void SoftwareRenderer(benchmark::State& state) {
    FullFrameWithDrawing(state, true);
}
void AcceleratedRenderer(benchmark::State& state) {
    FullFrameWithDrawing(state, false);
}

BENCHMARK(SoftwareRenderer)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AcceleratedRenderer)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
