#pragma once

#include <cstdint>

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

// Frame time as the game reads it, set by the frame loop at the start of every frame. Main loop only.
class Time {
public:
    static float deltaTime() {
        return state.deltaTime;
    }  // scaled seconds of this frame; 0 while timeScale is 0
    static float unscaledDeltaTime() { return state.unscaledDeltaTime; }
    static float timeScale() { return state.timeScale; }
    static void SetTimeScale(float scale) { state.timeScale = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return state.frameCount; }  // the frame now running, from 1
    static double time() { return state.time; }                    // scaled seconds since the loop started
    static double unscaledTime() { return state.unscaledTime; }

    static constexpr float fixedDeltaTime = 0.02f;  // seconds of game time per physics step
    // A longer frame (a stall, a debugger) counts as this long, so that game time never jumps far.
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    static void Reset() { state = detail::TimeState{}; }
    static void BeginFrame(float unscaledSeconds);

private:
    static inline detail::TimeState state;
};

}  // namespace engine
