#pragma once

namespace engine {

// Easing curves: how far along its value a tween is for how far along its time it is. The usual Penner set;
// the back curves use the usual overshoot of 1.70158, about a tenth past the end (a short swing back before
// shrinking, an overshoot when growing).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The eased value of progress `t` in [0, 1]: exactly 0 at 0 and exactly 1 at 1 for every curve, so that a
// tween lands on its end value; `t` outside the range is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine
