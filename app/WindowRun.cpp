#include "app/WindowRun.h"

#include <fmt/core.h>

#include <random>

#include "app/DrawOutputs.h"
#include "app/ExitCodes.h"
#include "app/FontScreenshots.h"
#include "app/HeadlessRun.h"
#include "app/PlatformServices.h"
#include "app/QuitSignals.h"
#include "app/RunEnding.h"
#include "app/ScriptEvents.h"
#include "app/ScriptServices.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/TtfFont.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteSlices.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/save/PlayerData.h"
#include "game/scene/GameScene.h"
#include "game/services/ReviewPrompt.h"

namespace {

// A machine without a sound card plays on, silently.
void SetUpSound(engine::Engine& engine) {
    std::string problem;
    std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::Open(problem);
    if (audio) {
        engine.GetSystem<engine::AudioSystem>().SetBackend(std::move(audio));
        return;
    }
    engine::Log::Info("no sound: " + problem + "; the game plays silently");
    engine.GetSystem<engine::AudioSystem>().SetBackend(std::make_unique<engine::SilentAudio>());
}

// The run's end in game time, when --seconds gave one.
void QuitAtTheTime(engine::Engine& engine, const CommandLine& commandLine) {
    if (!commandLine.secondsGiven || engine.IsQuitting()) return;
    if (engine::Time::time() >= commandLine.seconds) engine.Quit();
}

}  // namespace

int RunWindow(const CommandLine& commandLine, const Script& script, Catalogue& catalogue,
              std::shared_ptr<const InterfaceLayout> interface, const AdSettings& ads,
              const std::filesystem::path& dataFolder, engine::TtfFont& font) {
    auto opened =
        engine::SdlPlatform::Open({.width = commandLine.windowWidth, .height = commandLine.windowHeight});
    if (const auto* problem = std::get_if<std::string>(&opened)) {
        fmt::print(stderr,
                   "idlefarm: cannot open a window ({}); without a display, run with --headless, or under "
                   "xvfb-run ./farm play\n",
                   *problem);
        return exit_code::usageOrDataError;
    }
    engine::SdlPlatform& platform = *std::get<std::unique_ptr<engine::SdlPlatform>>(opened);
    // Before the engine: the scene's components reach them until the scene is gone.
    GameContext context;
    PlayerData playerData;
    // Before the engine too: the scene's ads are destroyed with the scene, and the network must outlive them.
    const std::uint32_t seed = commandLine.seed ? *commandLine.seed : std::random_device{}();
    PlatformServices services(commandLine, ads, seed);
    engine::Engine engine(platform);
    engine::Random::Shared().Seed(seed);
    engine::Screen::SetSize(platform.screenWidth(), platform.screenHeight());
    if (commandLine.safeArea) engine::Screen::SetSafeArea(*commandLine.safeArea);
    SetUpSound(engine);

    engine::SpriteLibrary sprites(dataFolder / "sprites");
    const engine::SpriteSlices slices = engine::SpriteSlices::Load(dataFolder / "sprites" / "slices.json");
    engine::SdlRenderer renderer(platform.renderer(), &font);
    engine::DrawSystem& drawing = engine.GetSystem<engine::DrawSystem>();
    drawing.builder().SetSprites(&sprites, &slices);
    drawing.builder().SetMeasurer(&font);
    drawing.SetRenderer(&renderer);

    GameAssets assets{catalogue, playerData, sprites, commandLine.developerMode};
    assets.interface = std::move(interface);
    assets.soundFolder = dataFolder / "sounds";
    assets.autoplay = commandLine.autoplay;
    services.Provide(assets);
    // Headless a review stays a log line; the window also shows the local prompt.
    services.reviews.onLaunch = [&engine] { ReviewPrompt::Open(engine.scene()); };
    RegisterGameScene(engine, assets);
    engine.LoadScene(gameSceneName);

    std::vector<TimedOutputs> outputs =
        DrawOutputs(commandLine, drawing, FontScreenshots(&font), headlessFrameTime);
    engine.OnQuitting([&outputs] {
        for (TimedOutputs& output : outputs) output.Final();
    });
    ScriptEvents scriptEvents(script, headlessFrameTime);
    ScriptServiceSteps serviceSteps(script, headlessFrameTime);
    std::optional<std::string> scriptProblem;
    quit_signals::Install();
    std::int64_t frames = 0;
    while (engine.IsRunning()) {
        QuitOnSignal(engine);
        QuitAtTheTime(engine, commandLine);
        if (!scriptProblem && !engine.IsQuitting()) {
            serviceSteps.RunBefore(frames + 1, services.ads);
            scriptProblem = scriptEvents.PushBefore(frames + 1, engine.scene(), platform);
            if (scriptProblem) engine.Quit();
        }
        engine.RunFrame();
        ++frames;
    }
    drawing.SetRenderer(nullptr);

    const std::optional<std::string> notSaved = ProgressNotSaved(frames > 0);
    if (notSaved) fmt::print(stderr, "idlefarm: the progress of this run was not kept: {}\n", *notSaved);
    if (scriptProblem) {
        fmt::print(stderr, "idlefarm: {}\n", *scriptProblem);
        return exit_code::usageOrDataError;
    }
    const bool written = std::all_of(outputs.begin(), outputs.end(),
                                     [](const TimedOutputs& output) { return output.AllWritten(); });
    return RunExitCode(!notSaved, written);
}
