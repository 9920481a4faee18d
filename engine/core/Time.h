#pragma once

#include <cstdint>

#include "engine/context/EngineContext.h"

namespace engine {

namespace detail {
struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    double time = 0;
    double unscaledTime = 0;
};
}  // namespace detail

// Frame time as the game reads it, set by the frame loop at the start of every frame; one per engine. Main
// loop only.
class Time {
public:
    static float deltaTime() {
        return State().deltaTime;
    }  // scaled seconds of this frame; 0 while timeScale is 0
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float timeScale() { return State().timeScale; }
    static void SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return State().frameCount; }  // the frame now running, from 1
    static double time() { return State().time; }                    // scaled seconds since the loop started
    static double unscaledTime() { return State().unscaledTime; }

    static constexpr float fixedDeltaTime = 0.02f;  // seconds of game time per physics step
    // A longer frame (a stall, a debugger) counts as this long, so that game time never jumps far.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static void BeginFrame(float unscaledSeconds);

private:
    static detail::TimeState& State() { return EngineContext::Current().Get<detail::TimeState>(); }
};

}  // namespace engine
