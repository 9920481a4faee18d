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
#include "game/scene/GameSession.h"

namespace game::testing {

// The game as tests and benchmarks build it: a game session on a headless platform and a catalogue, with the
// shipped sprites, clips without files, no ads or reviews, and a data folder of its own that goes with it.
// Its own session makes each one begin as a new run of the program would.
class HeadlessGame {
public:
    HeadlessGame(std::unique_ptr<Catalogue> made, float frameTime, engine::Engine::Options options)
        : folder(MakeFolder()),
          catalogue(std::move(made)),
          platform(frameTime),
          session(platform, *catalogue,
                  {.dataFolder = IDLEFARM_DATA_DIR, .soundFiles = false, .engine = options}) {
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
    void Start() { session.Start(); }

    std::filesystem::path folder;
    std::unique_ptr<Catalogue> catalogue;
    engine::HeadlessPlatform platform;
    GameSession session;
    // The session's parts, as the tests name them.
    GameContext& context = session.context;
    PlayerData& playerData = session.playerData;
    engine::SpriteLibrary& sprites = session.sprites;
    GameAssets& assets = session.assets;
    engine::Engine& engine = session.engine;

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-game-XXXXXX").string();
        return mkdtemp(pattern.data());
    }
};

}  // namespace game::testing
