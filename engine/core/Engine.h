#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/System.h"
#include "engine/platform/Platform.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

// The frame loop. Every frame, in this order: time; platform events and input (focus, pause and quit reach
// the components); fixed physics steps of 0.02 s of game time with their waits; the update step
// (continuations queued for the main loop, pending Start calls, then every Update in creation order); frame
// waits and routines; late systems (tweens); end-of-frame destruction and scene loading; drawing.
class Engine {
public:
    struct Options {
        Scheduler::Options scheduler;
    };

    // Makes its own context (time, input, screen, random source, ...): a new engine starts from nothing.
    explicit Engine(Platform& platform, Options options);
    explicit Engine(Platform& platform) : Engine(platform, Options{}) {}
    ~Engine();  // clears the scene, then ends every wait
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    Scene& scene() { return *activeScene; }
    Scheduler& scheduler() { return taskScheduler; }
    Platform& platform() { return *backend; }

    // The system of this type, made on first use.
    template <typename T>
    T& GetSystem();

    void RunFrame();
    // Runs frames until the application has quit or `frames` have run; returns how many ran.
    std::int64_t Run(std::int64_t frames);
    bool IsRunning() const { return running; }
    // Runs the pending Start calls now, outside a frame, as the first frame would begin: the start-up of a
    // run that plays no frame.
    void RunPendingStarts() { activeScene->RunStarts(); }

    // Quits the way an application quits, so that no work under way is lost. From the end of this frame,
    // frames go on while a worker job or a main-loop continuation is left, at most maxQuitFrames of them;
    // then what is still under way is drained, OnApplicationQuit reaches every component (the game saves),
    // the scene is cleared and the loop stops.
    void Quit() { quitRequested = true; }
    // From the quit request on: the game starts no new work of its own then (no new crops).
    bool IsQuitting() const { return quitRequested; }
    static constexpr int maxQuitFrames = 300;
    // What the application does at the quit once the components have heard of it and before the scene is
    // cleared: its last look at the scene.
    void OnQuitting(std::function<void()> action) { quitting = std::move(action); }
    int targetFrameRate() const { return frameRate; }
    void SetTargetFrameRate(int framesPerSecond) { frameRate = framesPerSecond; }
    bool isFocused() const { return focused; }
    bool isPaused() const { return paused; }

    // Scenes by name. Loading first lets the work under way end (worker jobs and the main-loop
    // continuations they lead to), tells the components (OnSceneUnloading), then clears the current scene and
    // builds the named one, at the end of the running frame, or at once between frames. Returns false for an
    // unknown name.
    void RegisterScene(std::string name, std::function<void(Scene&)> build);
    bool LoadScene(std::string_view name);

private:
    void DeliverEvents();
    void DeliverScreenChange();
    void RunFixedSteps();
    void LoadPendingScene();
    void FinishWork(std::string_view unfinished);
    void ContinueQuit();
    void FinishQuit();
    void ClearScene();
    template <typename Step>
    void ForEachSystem(Step step);

    EngineContext context;  // first made, last gone: every other member's state lives in it
    Platform* backend;
    Scheduler taskScheduler;
    std::vector<std::unique_ptr<System>> systems;
    std::unique_ptr<Scene> activeScene;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders;
    std::function<void()> quitting;
    std::optional<std::string> pendingScene;
    std::vector<ApplicationEvent> events;
    double physicsAccumulator = 0;
    int frameRate = -1;  // none asked for: the backend's own pace
    bool running = true;
    bool inFrame = false;
    bool quitRequested = false;
    int quitFrames = 0;  // frames run since the quit request
    bool focused = true;
    bool paused = false;
    std::uint64_t screenChangesSeen = 0;  // Screen::changes() when the scene last heard of the screen
};

template <typename T>
T& Engine::GetSystem() {
    for (auto& system : systems) {
        if (auto* found = dynamic_cast<T*>(system.get())) return *found;
    }
    auto made = std::make_unique<T>();
    T& added = *made;
    systems.push_back(std::move(made));
    return added;
}

// A step may make a system (a tween's callback awakes the first button, which makes the click system), which
// grows the list being walked: the walk goes by index, over the systems there when it began, and the new one
// takes part from the next step on.
template <typename Step>
void Engine::ForEachSystem(Step step) {
    const std::size_t count = systems.size();
    for (std::size_t index = 0; index < count; ++index) step(*systems[index]);
}

// The application as components see it (after the engine this game was designed for).
class Application {
public:
    static void SetTargetFrameRate(int framesPerSecond) {
        Engine::Current().SetTargetFrameRate(framesPerSecond);
    }
    static int targetFrameRate() { return Engine::Current().targetFrameRate(); }
    static void Quit() { Engine::Current().Quit(); }
    static bool isQuitting() { return Engine::Current().IsQuitting(); }
    static bool isFocused() { return Engine::Current().isFocused(); }
};

}  // namespace engine
