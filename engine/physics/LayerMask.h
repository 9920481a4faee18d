#pragma once

#include <cstdint>

namespace engine {

// A set of physics layers (0 to 31), one bit each, for picking what a query sees. Layers get their numbers
// from their names through Physics2D.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Everything() { return {~std::uint32_t{0}}; }
    static LayerMask Of(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask{std::uint32_t{1} << layer} : LayerMask{};
    }
    bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }

    friend LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend bool operator==(LayerMask a, LayerMask b) = default;
};

}  // namespace engine
