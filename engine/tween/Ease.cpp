#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {

constexpr float backOvershoot = 1.70158f;
// The in-out back curve swings through both halves, so it takes a wider overshoot to look the same.
constexpr float inOutBackOvershoot = backOvershoot * 1.525f;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Expo(float t) {
    return std::exp2(10 * t - 10);
}
float Back(float t, float overshoot) {
    return (overshoot + 1) * t * t * t - overshoot * t * t;
}
float StandardBack(float t) {
    return Back(t, backOvershoot);
}
float WideBack(float t) {
    return Back(t, inOutBackOvershoot);
}

// Every out curve is its in curve played backwards, and every in-out curve runs the in curve twice as fast
// up to the middle and the out curve after it.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinned here for every curve at once: the exponential ones stop 2^-10 short of their ends.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InQuart:
            return Quart(t);
        case Ease::OutQuart:
            return Out(Quart, t);
        case Ease::InOutQuart:
            return InOut(Quart, t);
        case Ease::InExpo:
            return Expo(t);
        case Ease::OutExpo:
            return Out(Expo, t);
        case Ease::InOutExpo:
            return InOut(Expo, t);
        case Ease::InBack:
            return StandardBack(t);
        case Ease::OutBack:
            return Out(StandardBack, t);
        case Ease::InOutBack:
            return InOut(WideBack, t);
    }
    return t;
}

}  // namespace engine
