#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteSlices.h"
#include "game/core/Catalogue.h"
#include "game/core/GameContext.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameScene.h"
#include "game/scene/InterfaceLayout.h"
#include "game/scene/PlatformServices.h"
#include "game/scene/PlayStyle.h"
#include "game/settings/SettingsRun.h"

namespace engine {
class Platform;
class Renderer;
class TextMeasurer;
}  // namespace engine

// One run of the game on a platform: everything a running game is made of, made in the order its members
// are listed and destroyed in the reverse. The game context and the player data come first, since the
// scene's components reach them until the scene is gone; then the platform's services, since the scene's ads
// are destroyed with the scene and the network must outlive them; then the sprites and the assets the scene
// is built from; and the engine last, so that its scene and its workers end before anything they use. The
// window, the headless run, the browser page, the tests and the benchmarks each make one with their own
// platform and options, set up what is only theirs (the screen, the sound, a script), then Start it.
class GameSession {
public:
    // What differs between the programs that play the game.
    struct Options {
        std::filesystem::path dataFolder = {};  // the shipped data: sprites/ with slices.json, and sounds/
        bool soundFiles = true;                 // false: the clips have no files and are heard headless only
        // Of the random source and of the ad network; none: the random source keeps the engine's fixed seed
        // (and the ad network draws from 0).
        std::optional<std::uint32_t> seed = std::nullopt;
        engine::Engine::Options engine = {};
        bool developerMode = false;                        // the developer keys act
        std::optional<PlayStyle> autoplay = std::nullopt;  // set: the scene plays itself in this style
        // Checked against the catalogue; none: no interface.
        std::shared_ptr<const InterfaceLayout> interface = nullptr;
        // None: the game runs without ads or reviews.
        std::optional<PlatformServices::Options> services = std::nullopt;
        bool reviewPrompt = false;  // a launched review also opens the local prompt; else it is a log line
        engine::Renderer* renderer = nullptr;      // none: nothing is drawn unless a list is asked for
        engine::TextMeasurer* measurer = nullptr;  // none: a fixed advance, the same on every machine
        // Settings for this run only, over those of settings.json, which the run then never writes.
        std::vector<SettingsRun::Override> settings = {};
    };

    // The platform, the catalogue, the renderer and the measurer outlive the session.
    GameSession(engine::Platform& platform, Catalogue& catalogue, const Options& options);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Builds the game scene; its start routine runs in the first frame. What the caller adds to the assets
    // must be there by then.
    void Start();

    GameContext context;
    PlayerData playerData;
    std::optional<PlatformServices> services;
    engine::SpriteLibrary sprites;
    engine::SpriteSlices slices;
    GameAssets assets;
    engine::Engine engine;

private:
    std::vector<SettingsRun::Override> settings;  // the options', for the start

    void SetUpDrawing(const Options& options);
    void FillAssets(const Options& options);
};
