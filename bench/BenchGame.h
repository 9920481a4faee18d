#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/Catalogue.h"
#include "game/core/GameManager.h"
#include "game/crops/FieldStatistics.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameScene.h"

// The smallest catalogue the game manager runs on: the Red coin and the price-boost store.
inline std::unique_ptr<Catalogue> MakeMinimalCatalogue() {
    auto catalogue = std::make_unique<Catalogue>();
    auto red = std::make_unique<Coin>();
    red->type = CoinType::Red;
    red->icon = "coin_Red";
    catalogue->coins.push_back(std::move(red));
    auto boost = std::make_unique<ModStore>();
    boost->id = "AllModAd";
    boost->maxLevel = 1;
    catalogue->gameData.mods.push_back(std::move(boost));
    return catalogue;
}

// The real game scene on a catalogue, headless, with a data folder of its own and a quiet log, past its start
// routine; the periodic save is measured on its own, so it never comes here.
class BenchGame {
public:
    BenchGame(std::unique_ptr<Catalogue> made, float frameTime)
        : catalogue(std::move(made)), platform(frameTime) {
        engine::Log::SetLevel(engine::Log::Level::Error);
        std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::DataDirectory::Set(folder);
        FieldStatistics::Reset();  // a game before this one may have left sales under way
        RegisterGameScene(engine, assets);
        engine.LoadScene(gameSceneName);
        engine.Run(3);
        GameManager::instance->time = 1e9f;
    }
    ~BenchGame() {
        engine.scene().Clear();
        engine.scheduler().Workers().WaitIdle();
        GameManager::ResetStatics();
        std::filesystem::remove_all(folder);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    std::filesystem::path folder;
    std::unique_ptr<Catalogue> catalogue;
    PlayerData playerData;
    engine::SpriteLibrary sprites{IDLEFARM_DATA_DIR "/sprites"};
    GameAssets assets{*catalogue, playerData, sprites};
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform};
};
