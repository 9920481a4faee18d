#include "app/WindowRun.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/DrawOutputs.h"
#include "app/ExitCodes.h"
#include "app/FontScreenshots.h"
#include "app/HeadlessRun.h"
#include "app/QuitSignals.h"
#include "app/RunEnding.h"
#include "app/ScriptEvents.h"
#include "app/ScriptServices.h"
#include "app/SessionOptions.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudio.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlPlatform.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/TtfFont.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawSystem.h"
#include "engine/platform/Screen.h"
#include "engine/services/Log.h"
#include "game/scene/GameSession.h"

namespace {

// A machine without a sound card plays on, silently.
std::unique_ptr<engine::AudioBackend> OpenSound() {
    std::string problem;
    std::unique_ptr<engine::SdlAudio> audio = engine::SdlAudio::Open(problem);
    if (audio) return audio;
    engine::Log::Info("no sound: " + problem + "; the game plays silently");
    return std::make_unique<engine::SilentAudio>();
}

// The run's end in game time, when --seconds gave one.
void QuitAtTheTime(engine::Engine& engine, const CommandLine& commandLine) {
    // A quit already asked for, by a signal for instance, is not asked for again.
    if (!commandLine.secondsGiven || engine.IsQuitting()) return;
    // Checked between frames, so with --seconds 10 the quit comes at the first check that finds
    // the game time at 10 or more, not in the middle of a frame.
    if (engine::Time::time() >= commandLine.seconds) engine.Quit();
}

// The window counts its frames as a script does, at 60 a second, so a list asked for at a step's time shows
// what that step did.
void AfterFrame(std::vector<TimedOutputs>& outputs, std::int64_t frame) {
    for (TimedOutputs& output : outputs) output.AfterFrame(frame);
}

}  // namespace

int RunWindow(const CommandLine& commandLine, const PlayInputs& inputs, engine::TtfFont& font) {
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
    engine::SdlRenderer renderer(platform.renderer(), &font);
    GameSession::Options options = SessionOptions(commandLine, inputs);
    // Headless a review stays a log line; the window also shows the local prompt.
    options.reviewPrompt = true;
    options.renderer = &renderer;
    options.measurer = &font;
    GameSession session(platform, *inputs.catalogue, options);
    engine::Engine& engine = session.engine;
    engine::Screen::SetSize(platform.screenWidth(), platform.screenHeight());
    if (commandLine.safeArea) engine::Screen::SetSafeArea(*commandLine.safeArea);
    engine.GetSystem<engine::AudioSystem>().SetBackend(OpenSound());
    session.Start();

    engine::DrawSystem& drawing = engine.GetSystem<engine::DrawSystem>();
    std::vector<TimedOutputs> outputs =
        DrawOutputs(commandLine, drawing, FontScreenshots(&font), headlessFrameTime);
    engine.OnQuitting([&outputs] {
        for (TimedOutputs& output : outputs) output.Final();
    });
    ScriptEvents scriptEvents(inputs.script, headlessFrameTime);
    ScriptServiceSteps serviceSteps(inputs.script, headlessFrameTime);
    std::optional<std::string> scriptProblem;
    quit_signals::Install();
    std::int64_t frames = 0;
    while (engine.IsRunning()) {
        QuitOnSignal(engine);
        QuitAtTheTime(engine, commandLine);
        if (!scriptProblem && !engine.IsQuitting()) {
            serviceSteps.RunBefore(frames + 1, session.services->ads);
            scriptProblem = scriptEvents.PushBefore(frames + 1, engine.scene(), platform);
            if (scriptProblem) engine.Quit();
        }
        engine.RunFrame();
        ++frames;
        if (engine.IsRunning()) AfterFrame(outputs, frames);
    }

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
