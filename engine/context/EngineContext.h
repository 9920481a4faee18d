#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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
// source. Main loop only.
class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& Current();

    // This context's state of type T, made as T{} on first use.
    template <typename T>
    T& Get() {
        const std::size_t number = SlotNumber<T>();
        if (number >= slots.size()) slots.resize(number + 1);
        if (!slots[number]) slots[number] = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slots[number]).value;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder : Slot {
        T value{};
    };
    struct Spare {};

    explicit EngineContext(Spare);

    // Each state type has one slot number, the same in every context, given at its first use.
    static std::size_t NewSlotNumber();
    template <typename T>
    static std::size_t SlotNumber() {
        static const std::size_t number = NewSlotNumber();
        return number;
    }

    EngineContext* previous = nullptr;
    bool installed = false;
    std::vector<std::unique_ptr<Slot>> slots;
};

}  // namespace engine
