#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/services/DataDirectory.h"
#include "game/core/Catalogue.h"
#include "game/core/GameContext.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameScene.h"

namespace game::testing {

// The game as tests and benchmarks build it: a game context, a catalogue, a player record, the shipped
// sprites, a headless platform and an engine, with a data folder of its own that goes with it. Its own game
// context makes each one begin as a new run of the program would.
class HeadlessGame {
public:
    HeadlessGame(std::unique_ptr<Catalogue> made, float frameTime, engine::Engine::Options options)
        : folder(MakeFolder()), catalogue(std::move(made)), platform(frameTime), engine(platform, options) {
        engine::DataDirectory::Set(folder);
    }
    ~HeadlessGame() {
        engine.scene().Clear();
        engine.scheduler().WaitIdle();
        engine::DataDirectory::Reset();
        std::filesystem::remove_all(folder);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the game scene; its start routine runs in the first frame.
    void Start() {
        RegisterGameScene(engine, assets);
        engine.LoadScene(gameSceneName);
    }

    GameContext context;  // first: it outlives the scene and every worker
    std::filesystem::path folder;
    std::unique_ptr<Catalogue> catalogue;
    PlayerData playerData;
    engine::SpriteLibrary sprites{IDLEFARM_DATA_DIR "/sprites"};
    GameAssets assets{*catalogue, playerData, sprites};
    engine::HeadlessPlatform platform;
    engine::Engine engine;

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-game-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
};

}  // namespace game::testing
