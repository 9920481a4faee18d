/*
 * Checks that scale, rotation and position compose from parent to child, and that setting a world
 * position solves for the matching local one.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

// The tolerance absorbs the rounding of the sine and cosine in a rotation.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(Transform, WorldPositionsComposeThroughParentsAndInvertExactly) {
    HeadlessPlatform platform;
    Engine engine(platform);
    GameObject& parent = engine.scene().CreateObject("parent");
    GameObject& child = engine.scene().CreateObject("child", &parent);
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale first, then rotate, then move: (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    ExpectNear(child.transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});
    child.transform().SetPosition({6, 0, 0});
    // The same steps undone: (6, 0) less (10, 0) is (-4, 0), turned back by 90 degrees (0, 4),
    // halved (0, 2).
    ExpectNear(child.transform().localPosition(), {0, 2, 0});
    ExpectNear(child.transform().position(), {6, 0, 0});
}

}  // namespace
}  // namespace engine
