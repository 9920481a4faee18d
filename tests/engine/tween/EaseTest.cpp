/*
 * Checks Evaluate at the ends of the curves, at known points between them, and for overshoot or
 * steady rise along the way. Two of the tests walk allCurves, so a curve left out of that list
 * misses both the end checks and the rise check. The two that look along whole curves share the
 * same grid of samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

const std::vector<Ease> allCurves = {
    Ease::Linear,     Ease::InQuad,  Ease::OutQuad,  Ease::InOutQuad,  Ease::InCubic, Ease::OutCubic,
    Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InExpo,  Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,  Ease::OutBack,  Ease::InOutBack,
};

std::vector<float> InteriorSamples() {
    std::vector<float> samples;
    // Gives 0.01 to 0.99. Dividing the index afresh keeps rounding errors from adding up, and the
    // ends stay out because they have exact checks of their own.
    for (int i = 1; i < 100; ++i) samples.push_back(i / 100.0f);
    return samples;
}

TEST(Ease, EveryCurveIsPinnedToExactlyZeroAndOneAtAndBeyondItsEnds) {
    for (Ease ease : allCurves) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), 1.0f);
        // Times outside 0 to 1 must clamp, even for the back curves, which overshoot only between
        // their ends.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InOutQuart at 0.75 is 1 - 8 * 0.25^4 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InExpo, 0.5f, 1.0f / 32},   {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
        {Ease::InOutExpo, 0.5f, 0.5f},     {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Ease, BackCurvesSwingPastTheirEnds) {
    float lowestIn = 0;
    float highestOut = 0;
    for (float t : InteriorSamples()) {
        lowestIn = std::min(lowestIn, Evaluate(Ease::InBack, t));
        highestOut = std::max(highestOut, Evaluate(Ease::OutBack, t));
    }
    // The standard overshoot dips and peaks about a tenth past the ends.
    EXPECT_NEAR(lowestIn, -0.1f, 0.01f);
    EXPECT_NEAR(highestOut, 1.1f, 0.01f);
}

TEST(Ease, OtherCurvesRiseSteadilyWithinTheirEnds) {
    for (Ease ease : allCurves) {
        if (ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack) continue;
        SCOPED_TRACE(static_cast<int>(ease));
        float previous = 0;
        for (float t : InteriorSamples()) {
            float value = Evaluate(ease, t);
            // Starting from 0 also makes the first sample prove the curve does not dip below its
            // start; equal neighbours pass.
            EXPECT_GE(value, previous) << "t=" << t;
            EXPECT_LE(value, 1.0f) << "t=" << t;
            previous = value;
        }
    }
}

}  // namespace
}  // namespace engine
