#include "app/HeadlessRun.h"

#include <fmt/core.h>
#include <chrono>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

constexpr int framesPerSecond = 60;

struct RunSummary {
    std::int64_t frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
};

void PrintSummary(const RunSummary& summary) {
    fmt::print("frames: {}\n", summary.frames);
    fmt::print("game seconds: {:.1f}\n", summary.gameSeconds);
    fmt::print("time taken: {:.2f} ms\n", summary.wallSeconds * 1000);
}

}  // namespace

int RunHeadless(const CommandLine& commandLine) {
    engine::HeadlessPlatform platform(1.0f / framesPerSecond);
    engine::Engine engine(platform);
    engine.SetTargetFrameRate(framesPerSecond);
    engine.RegisterScene("Game", [](engine::Scene&) {});
    engine.LoadScene("Game");

    std::int64_t frames = static_cast<std::int64_t>(commandLine.seconds) * framesPerSecond;
    // The last frame ends with the quit, the way an application quits.
    platform.RequestQuit(frames);
    auto started = std::chrono::steady_clock::now();
    RunSummary summary;
    summary.frames = frames > 0 ? engine.Run(frames) : 0;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    summary.gameSeconds = engine::Time::time();
    PrintSummary(summary);
    return 0;
}
