#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

struct CurrentEngine {
    Engine* engine = nullptr;
};

Engine*& CurrentEngineOfContext() {
    return EngineContext::Current().Get<CurrentEngine>().engine;
}

// A purchase of many levels hops between the main loop and a worker once per level, at most a thousand.
constexpr int maxDrainRounds = 10000;
}  // namespace

Engine::Engine(Platform& platform, Options options)
    : backend(&platform), taskScheduler(options.scheduler), activeScene(std::make_unique<Scene>()) {
    CurrentEngineOfContext() = this;
    activeScene->MakeCurrent();
}

Engine::~Engine() {
    activeScene.reset();
    taskScheduler.Shutdown();
    systems.clear();
}

Engine& Engine::Current() {
    assert(CurrentEngineOfContext() && "no engine is running");
    return *CurrentEngineOfContext();
}

bool Engine::Exists() {
    return CurrentEngineOfContext() != nullptr;
}

void Engine::RunFrame() {
    if (!running) return;
    inFrame = true;
    Time::BeginFrame(backend->FrameTime(frameRate));
    taskScheduler.BeginFrame(Time::frameCount());
    DeliverEvents();
    RunFixedSteps();
    taskScheduler.RunUpdateStep();
    activeScene->RunStarts();
    activeScene->RunUpdates();
    taskScheduler.RunFrameWaits(Time::deltaTime());
    ForEachSystem([](System& system) { system.LateFrame(Time::deltaTime()); });
    activeScene->DestroyPending();
    LoadPendingScene();
    ForEachSystem([](System& system) { system.Draw(); });
    backend->Present();
    inFrame = false;
    if (quitRequested) ContinueQuit();
}

std::int64_t Engine::Run(std::int64_t frames) {
    std::int64_t ran = 0;
    while (running && ran < frames) {
        RunFrame();
        ++ran;
    }
    return ran;
}

void Engine::DeliverEvents() {
    events.clear();
    backend->PollEvents(Time::frameCount(), Input::Current(), events);
    Input::Current().ApplySimulatedTouch();
    DeliverScreenChange();
    for (const auto& event : events) {
        switch (event.type) {
            case ApplicationEvent::Type::Focus:
                focused = event.value;
                activeScene->NotifyFocus(event.value);
                break;
            case ApplicationEvent::Type::Pause:
                paused = event.value;
                activeScene->NotifyPause(event.value);
                break;
            case ApplicationEvent::Type::Quit:
                Quit();
                break;
        }
    }
}

// Whoever changed the screen (the backend in its poll, the program between frames), the scene hears of it
// once, before anything of the frame reads the screen, so a touch already meets the refitted camera.
void Engine::DeliverScreenChange() {
    if (Screen::changes() == screenChangesSeen) return;
    screenChangesSeen = Screen::changes();
    activeScene->NotifyScreenChange();
}

void Engine::RunFixedSteps() {
    physicsAccumulator += Time::deltaTime();
    while (physicsAccumulator >= Time::fixedDeltaTime) {
        physicsAccumulator -= Time::fixedDeltaTime;
        ForEachSystem([](System& system) { system.FixedStep(Time::fixedDeltaTime); });
        taskScheduler.RunPhysicsWaits();
    }
}

void Engine::RegisterScene(std::string name, std::function<void(Scene&)> build) {
    sceneBuilders[std::move(name)] = std::move(build);
}

bool Engine::LoadScene(std::string_view name) {
    if (!sceneBuilders.contains(name)) return false;
    pendingScene = std::string(name);
    if (!inFrame) LoadPendingScene();
    return true;
}

void Engine::LoadPendingScene() {
    if (!pendingScene) return;
    auto builder = sceneBuilders.find(*pendingScene);
    pendingScene.reset();
    // Jobs of the old scene (a sale's credit, a purchase on a worker) end before it goes, so that none of
    // them reads what the new scene's start-up rewrites, and every credit lands.
    FinishWork("Work of the old scene was still running when the scene was replaced");
    activeScene->NotifyUnloading();
    ClearScene();
    Scene& scene = *activeScene;
    scene.Build([&] { builder->second(scene); });
}

void Engine::FinishWork(std::string_view unfinished) {
    if (taskScheduler.Drain(maxDrainRounds)) return;
    Log::Warning(unfinished);
}

// The systems hear of it, so that nothing of the old scene lives on in them (physics bodies, tweens).
void Engine::ClearScene() {
    activeScene->Clear();
    ForEachSystem([](System& system) { system.OnSceneCleared(); });
}

// The work under way runs in the quit's frames as it would have in any others. They are bounded, since the
// game may keep starting work (the harvester sells on while there are plants).
void Engine::ContinueQuit() {
    if (!taskScheduler.IsIdle() && quitFrames < maxQuitFrames) {
        ++quitFrames;
        return;
    }
    FinishQuit();
}

// What the last frames started ends before the components hear of the quit, so the quit save holds it.
void Engine::FinishQuit() {
    Log::Debug("Quitting after " + std::to_string(quitFrames) + " more frames for the work under way");
    FinishWork("Work was still running when the application quit");
    activeScene->NotifyQuit();
    if (quitting) quitting();
    ClearScene();
    running = false;
}

}  // namespace engine
