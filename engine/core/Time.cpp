/*
 * Clamps each frame's length and adds it to the clocks: at scale 0.5, a 1 s stall counts as 1/3 s
 * unscaled and 1/6 s scaled.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    detail::TimeState& state = State();
    float unscaled = std::clamp(unscaledSeconds, 0.0f, maximumDeltaTime);
    state.unscaledDeltaTime = unscaled;
    state.deltaTime = unscaled * state.timeScale;
    state.unscaledTime += unscaled;
    state.time += state.deltaTime;
    ++state.frameCount;
}

}  // namespace engine
