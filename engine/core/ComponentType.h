#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace engine {

// A small number per component class, given at its first use. Finding a component by its type compares these
// numbers: a cast compares type names, and the interface looks components up thousands of times a frame.
using ComponentTypeId = std::uint32_t;

ComponentTypeId NewComponentTypeId();

template <typename T>
ComponentTypeId ComponentTypeIdOf() {
    static const ComponentTypeId id = NewComponentTypeId();
    return id;
}

// Whether the classes numbered so far are kinds of one class (an Image of Graphic): asked of a cast the first
// time a class is met, then remembered. The cast alone knows every base, so no class lists its own; a class
// numbered past the capacity is cast every time. Safe from any thread: every thread that asks finds the same
// answer.
class ComponentKindMemo {
public:
    template <typename Cast>
    bool IsKind(ComponentTypeId id, Cast cast) {
        if (id >= capacity) return cast();
        const std::uint8_t known = answers[id].load(std::memory_order_relaxed);
        if (known != unknown) return known == kind;
        const bool answer = cast();
        answers[id].store(answer ? kind : otherKind, std::memory_order_relaxed);
        return answer;
    }

private:
    static constexpr std::uint32_t capacity = 1024;
    static constexpr std::uint8_t unknown = 0;
    static constexpr std::uint8_t kind = 1;
    static constexpr std::uint8_t otherKind = 2;

    std::array<std::atomic<std::uint8_t>, capacity> answers{};
};

// The classes found to be kinds of T or not, one memo for the program: facts of its classes, the same in
// every engine context.
template <typename T>
ComponentKindMemo& KindsOf() {
    static ComponentKindMemo kinds;
    return kinds;
}

}  // namespace engine
