#include <gtest/gtest.h>

#include <atomic>

#include "KeptDefinitions.h"
#include "TestCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/tasks/Waits.h"
#include "game/core/GameContext.h"
#include "game/crops/DropData.h"
#include "game/save/PlayerData.h"

namespace {

// Sales fill a crop's price cache on workers while purchases empty it on the main loop; after the last
// purchase the price must be the one of the final level, never a stale one.
TEST(CropConcurrency, ThePriceCacheFilledByWorkersNeverKeepsAStalePrice) {
    GameContext context;
    PlayerData playerData;
    PlayerData::SetCurrent(&playerData);
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, {.scheduler = {.workerThreads = 4}});
    game::testing::KeptDefinitions definitions;
    auto crop = definitions.Make<DropData>(game::testing::MakeCrop("Carrot"));
    crop->InitializeMods();
    ModStoreDef def = game::testing::MakeModStore("CarrotPriceUp", ModStore::ModType::Price, "Carrot");
    def.calculateType = CalculateType::Add;
    def.valuePerLevel = 1;
    auto mod = definitions.Make<ModStore>(std::move(def));
    mod->Load(0, false);
    crop->AddMods(mod.get());
    std::atomic<int> reads{0};
    auto readOnWorker = [&]() -> engine::Task<> {
        co_await engine::SwitchToWorker();
        (void)crop->Price();
        ++reads;
    };
    for (int level = 1; level <= 300; ++level) {
        for (int i = 0; i < 20; ++i) readOnWorker().Forget();
        mod->SetLevel(level);
        engine.RunFrame();
    }
    engine.scheduler().WaitIdle();
    EXPECT_EQ(reads.load(), 300 * 20);
    EXPECT_EQ(crop->Price(), 10 + 300);
}

}  // namespace
