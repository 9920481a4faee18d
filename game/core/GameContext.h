#pragma once

#include <array>
#include <atomic>
#include <cstddef>

// Everything of the game that there is one of per run of the program, in typed slots: each subsystem keeps
// its state here (Get<T>) rather than in a static of its own, and defines that state beside its own code, so
// this file knows none of them. The game reaches them through the static accessors of their owners
// (GameManager::instance(), GameManager::Coin(), PlayerData::Current(), ...).
//
// The program makes one context, and so does each test: making one makes it current, destroying it puts the
// one before it back, so a test starts from a fresh run in one step. What outlives a reload of the game
// scene lives here; the managers' pointers belong to the scene, and each manager clears its own at
// destruction.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The current context; there must be one. Safe from any thread.
    static GameContext& Current();

    // This context's state of type T, made as T{} on first use. Safe from any thread: workers read flags and
    // coins through it, so a slot is made once even when two threads ask for it together.
    template <typename T>
    T& Get() {
        std::atomic<Slot*>& slot = slots[SlotNumber<T>()];
        Slot* held = slot.load(std::memory_order_acquire);
        if (!held) held = Install(slot, new Holder<T>());
        return static_cast<Holder<T>*>(held)->value;
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder : Slot {
        T value{};
    };

    // Enough for every state type of the game; a new one past it stops the program at its first use.
    static constexpr std::size_t slotCount = 64;

    // Keeps `made` unless another thread filled the slot first, and returns what the slot holds.
    static Slot* Install(std::atomic<Slot*>& slot, Slot* made);
    // Each state type has one slot number, the same in every context, given at its first use.
    static std::size_t NewSlotNumber();
    template <typename T>
    static std::size_t SlotNumber() {
        static const std::size_t number = NewSlotNumber();
        return number;
    }

    std::array<std::atomic<Slot*>, slotCount> slots{};
    GameContext* previous;
};
