#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace engine {

// State kept by its type, as the engine and the game contexts keep theirs: one slot per type T, its value
// made as T{} on first use. Finding or making a slot is safe from any thread (workers reach flags and coins
// through the game's, the network through the engine's): a slot is made once even when two threads ask
// together, and what T holds must then be safe on its own (atomics, a lock of its own). `Owner` numbers its
// types apart from another owner's, so that each fills its own Capacity.
template <typename Owner, std::size_t Capacity>
class TypedSlots {
public:
    TypedSlots() = default;
    ~TypedSlots() { Clear(); }
    TypedSlots(const TypedSlots&) = delete;
    TypedSlots& operator=(const TypedSlots&) = delete;

    template <typename T>
    T& Get() {
        std::atomic<Slot*>& slot = slots[SlotNumber<T>()];
        Slot* held = slot.load(std::memory_order_acquire);
        if (!held) held = Install(slot, new Holder<T>());
        return static_cast<Holder<T>*>(held)->value;
    }

    // Destroys every value in reverse order of the slot numbers, so state made later (a registry that names
    // earlier state) goes first.
    void Clear() {
        for (std::size_t i = Capacity; i-- > 0;) delete slots[i].exchange(nullptr, std::memory_order_acq_rel);
    }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder : Slot {
        T value{};
    };

    // Keeps `made` unless another thread filled the slot first, and returns what the slot holds.
    static Slot* Install(std::atomic<Slot*>& slot, Slot* made) {
        Slot* expected = nullptr;
        if (slot.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
        delete made;
        return expected;
    }

    // Each state type has one slot number, the same in every owner's slots, given at its first use; a type
    // past the capacity stops the program at once.
    static std::size_t NewSlotNumber() {
        static std::atomic<std::size_t> next{0};
        const std::size_t number = next.fetch_add(1, std::memory_order_relaxed);
        if (number >= Capacity) {
            std::fputs("idlefarm: a context has too few slots for its state types\n", stderr);
            std::abort();
        }
        return number;
    }
    template <typename T>
    static std::size_t SlotNumber() {
        static const std::size_t number = NewSlotNumber();
        return number;
    }

    std::array<std::atomic<Slot*>, Capacity> slots{};
};

}  // namespace engine
