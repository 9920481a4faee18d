#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random source. The same seed gives the same sequence on every machine: std::mt19937 is fully
// specified, and the mappings from its 32-bit draws are our own rather than the implementation-defined
// standard distributions. Not thread-safe.
class Random {
public:
    explicit Random(uint32_t seed) : engine(seed) {}
    void Seed(uint32_t seed) { engine.seed(seed); }

    // Uniform in [0, 1], both ends included.
    float Value() { return ToUnit(Next()); }
    // Uniform between a and b, both ends included; a may exceed b.
    float Range(float a, float b) { return ToRange(a, b, Next()); }
    // Uniform in [0, count) without modulo bias; 0 when count <= 0.
    int Index(int count);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);

    // The mappings of one draw behind Value and Range(float): draw 0 gives 0 (or a), 0xFFFFFFFF gives 1 (or
    // b).
    static float ToUnit(uint32_t draw);
    static float ToRange(float a, float b, uint32_t draw);

    // The instance of the main loop, one per engine, seeded with a fixed value until the program reseeds it
    // from --seed. Main loop only.
    static Random& Shared();

private:
    uint32_t Next() { return static_cast<uint32_t>(engine()); }
    // Uniform in [0, count) for 1 <= count <= 2^32 - 1.
    uint32_t Below(uint32_t count);

    std::mt19937 engine;
};

}  // namespace engine
