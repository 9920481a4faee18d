#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/Script.h"

namespace engine {
class SimulatedAdNetwork;
}

// The network and closeAd steps of a script, run between frames: before frame k, those of frame k. The same
// headless and in the window.
class ScriptServiceSteps {
public:
    ScriptServiceSteps(const Script& script, float frameTime);

    void RunBefore(std::int64_t frame, engine::SimulatedAdNetwork& ads);

private:
    struct Step {
        std::int64_t frame;
        const ScriptStep* step;
    };
    std::vector<Step> steps;
    std::size_t next = 0;
};
