#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/GameManager.h"
#include "game/scene/GameScene.h"

namespace {

// The stores of a late game: shops bought with Red, one of them the price boost.
std::unique_ptr<Catalogue> MakeCatalogue(int storeCount) {
    auto catalogue = std::make_unique<Catalogue>();
    auto red = std::make_unique<Coin>();
    red->type = CoinType::Red;
    catalogue->coins.push_back(std::move(red));
    auto boost = std::make_unique<ModStore>();
    boost->id = "AllModAd";
    boost->maxLevel = 1;
    catalogue->gameData.mods.push_back(std::move(boost));
    for (int i = 1; i < storeCount; ++i) {
        auto store = std::make_unique<Store>();
        store->id = "Store" + std::to_string(i);
        store->costRule = CostRule::Growing(100, 0.15f);
        store->maxLevel = 100;
        catalogue->gameData.shops.push_back(std::move(store));
    }
    return catalogue;
}

void GameSceneFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Error);
    std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-bench-XXXXXX").string();
    std::filesystem::path folder = mkdtemp(pattern.data());
    engine::DataDirectory::Set(folder);
    auto catalogue = MakeCatalogue(static_cast<int>(state.range(0)));
    PlayerData playerData;
    engine::SpriteLibrary sprites(IDLEFARM_DATA_DIR "/sprites");
    GameAssets assets{*catalogue, playerData, sprites};
    {
        engine::HeadlessPlatform platform;
        engine::Engine engine(platform);
        RegisterGameScene(engine, assets);
        engine.LoadScene(gameSceneName);
        engine.Run(10);                      // past the start routine
        GameManager::instance->time = 1e9f;  // the periodic save is measured on its own
        for (auto _ : state) engine.RunFrame();
        engine.scene().Clear();
        engine.scheduler().Workers().WaitIdle();
    }
    GameManager::ResetStatics();
    std::filesystem::remove_all(folder);
}
BENCHMARK(GameSceneFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
