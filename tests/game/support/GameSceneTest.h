#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "TestCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/services/DataDirectory.h"
#include "game/core/GameManager.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameScene.h"

namespace game::testing {

// The real game scene, headless and deterministic, with a fresh data folder of its own. Tests may change the
// catalogue or the player data before calling Start().
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() : catalogue(MakeTestCatalogue()) {
        GameManager::ResetStatics();
        std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-test-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::DataDirectory::Set(folder);
    }
    ~GameSceneTest() override {
        engine.scene().Clear();
        engine.scheduler().Workers().WaitIdle();
        GameManager::ResetStatics();
        engine::DataDirectory::Reset();
        std::filesystem::remove_all(folder);
    }

    // Builds the scene; its start routine runs in the first frame.
    void Start() {
        RegisterGameScene(engine, assets);
        engine.LoadScene(gameSceneName);
    }
    void Frames(int count) { engine.Run(count); }
    GameManager& Manager() { return *GameManager::instance; }

    std::filesystem::path folder;
    std::unique_ptr<Catalogue> catalogue;
    PlayerData playerData;
    engine::SpriteLibrary sprites{IDLEFARM_DATA_DIR "/sprites"};
    GameAssets assets{*catalogue, playerData, sprites};
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, {.scheduler = {.deterministic = true}}};
};

}  // namespace game::testing
