#include "engine/math/Random.h"

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

constexpr double kLargestDraw = 4294967295.0;
constexpr uint64_t kDrawCount = uint64_t{1} << 32;
constexpr uint32_t kSharedSeed = 20240601;

// The engine's random source, as its context keeps it.
struct SharedRandom {
    Random random{kSharedSeed};
};

double ToUnitDouble(uint32_t draw) {
    return draw / kLargestDraw;
}

}  // namespace

int Random::Index(int count) {
    if (count <= 0) return 0;
    return static_cast<int>(Below(static_cast<uint32_t>(count)));
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // In 64 bits: the span of INT_MIN..INT_MAX does not fit an int.
    int64_t span = int64_t{maxExclusive} - minInclusive;
    return static_cast<int>(minInclusive + int64_t{Below(static_cast<uint32_t>(span))});
}

float Random::ToUnit(uint32_t draw) {
    return static_cast<float>(ToUnitDouble(draw));
}

// Weighted in double rather than a + (b - a) * t, so that the ends land exactly on a and b whatever their
// sizes.
float Random::ToRange(float a, float b, uint32_t draw) {
    double t = ToUnitDouble(draw);
    return static_cast<float>(double{a} * (1 - t) + double{b} * t);
}

Random& Random::Shared() {
    return EngineContext::Current().Get<SharedRandom>().random;
}

// Rejects the top draws that would favour the low results of draw % count.
uint32_t Random::Below(uint32_t count) {
    uint64_t limit = kDrawCount - kDrawCount % count;
    uint32_t draw = Next();
    while (draw >= limit) draw = Next();
    return draw % count;
}

}  // namespace engine
