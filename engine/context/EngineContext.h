#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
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
// source. Making and ending contexts is main-loop work; Current() may be asked from any thread.
class EngineContext {
public:
    EngineContext();
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    static EngineContext& Current();

    // This context's state of type T, made as T{} on first use. Main loop only.
    template <typename T>
    T& Get() {
        return SlotIn<T>(slots);
    }

    // The same for state that worker threads read too: finding or making its slot is guarded, so the first
    // use may come from any thread. T itself must be safe from any thread (atomics, a lock of its own).
    template <typename T>
    T& GetShared() {
        const std::lock_guard lock(sharedGuard);
        return SlotIn<T>(sharedSlots);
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

    // A slot's state stays where it was made while the list grows, so a reference to it lasts as long as
    // the context.
    template <typename T>
    static T& SlotIn(std::vector<std::unique_ptr<Slot>>& list) {
        const std::size_t number = SlotNumber<T>();
        if (number >= list.size()) list.resize(number + 1);
        if (!list[number]) list[number] = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*list[number]).value;
    }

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
    std::mutex sharedGuard;
    std::vector<std::unique_ptr<Slot>> sharedSlots;
};

}  // namespace engine
