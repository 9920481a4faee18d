#pragma once

#include "engine/context/TypedSlots.h"

namespace engine {

// The state behind the engine's static accessors: the frame's time, the input, the screen, the shared random
// source, the current engine and scene, the physics layer names, the interface and camera registries. Each
// module keeps its state here (Get<T>) rather than in a static of its own, so that state begins and ends with
// one engine: a new engine (a test, a new run of the game) starts from nothing, and nothing of a destroyed
// scene outlives it.
//
// An Engine makes its context first and drops it last. Making a context makes it the current one until it
// is destroyed, when the one before it is current again. Between engines a spare context serves, so code
// that runs without an engine (a tool, a test of one module) still finds a time, a screen and a random
// source. Making and ending contexts is main-loop work; Current() may be asked from any thread.
class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& Current();

    // This context's state of type T, made as T{} on first use. Safe from any thread; what a worker reads
    // there must itself be safe from any thread (atomics, a lock of its own).
    template <typename T>
    T& Get() {
        return slots.Get<T>();
    }

private:
    struct Spare {};

    explicit EngineContext(Spare);

    EngineContext* previous = nullptr;
    bool installed = false;
    // Enough for every state type of the engine.
    TypedSlots<EngineContext, 64> slots;
};

}  // namespace engine
