#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Random.h"

namespace Extensions {

// Small delay and choice helpers that many components use.
class Extension {
public:
    // Runs `action` once when a counter, starting at 0 and growing by one at each later frame, reaches
    // `delayFrame`: at once for 0 or less, one frame later for 1. A routine on `owner`, ending with it.
    static void DelayFrame(engine::Component& owner, int delayFrame, std::function<void()> action);

    // Runs `action` once after `delaySecond` seconds of game time (scaled by the time scale), counted from
    // the next frame on. A routine on `owner`, ending with it.
    static void DelaySecond(engine::Component& owner, float delaySecond, std::function<void()> action);

    // The element at a uniformly drawn index of `list`; a default value for an empty list.
    template <typename T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[engine::Random::Shared().Index(static_cast<int>(list.size()))];
    }
};

}  // namespace Extensions
