#pragma once

#include <cstdint>

#include "engine/tasks/Scheduler.h"

namespace engine::testing {

// Drives a scheduler the way the frame loop does, without the rest of the engine.
class FrameDriver {
public:
    explicit FrameDriver(Scheduler::Options options = {}) : scheduler(options) {}

    void Frame(float deltaTime = 1.0f / 60.0f) {
        scheduler.BeginFrame(++frame);
        scheduler.RunUpdateStep();
        scheduler.RunFrameWaits(deltaTime);
    }
    void Frames(int count, float deltaTime = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) Frame(deltaTime);
    }
    void PhysicsStep() { scheduler.RunPhysicsWaits(); }

    Scheduler scheduler;
    std::int64_t frame = 0;
};

}  // namespace engine::testing
