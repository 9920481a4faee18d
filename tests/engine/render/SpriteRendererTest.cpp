/*
 * The world-space box of a sprite renderer is compared with sizes worked out by hand for scaled,
 * flipped, rotated and nested objects. The box stays parallel to the axes, so a turned sprite gets
 * the smallest upright box around it. The fixture supplies an engine with a scene for the objects
 * and a plank whose unequal sides reveal a swapped width and height.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {
namespace {

class SpriteRendererBounds : public ::testing::Test {
protected:
    // 4 x 2 pixels at 1 per unit: 4 x 2 units.
    SpriteRenderer& AddPlank(GameObject& object) {
        auto& renderer = object.AddComponent<SpriteRenderer>();
        // The pixels are all clear, which does not matter: the box follows the image size, not
        // what is painted in it.
        renderer.sprite = Sprite::FromPixels("plank", 4, 2, std::vector<std::uint8_t>(4 * 2 * 4), 1);
        return renderer;
    }

    // Rotation leaves small rounding errors, so exact comparison would fail.
    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    }

    HeadlessPlatform platform;
    Engine engine{platform};
};

TEST_F(SpriteRendererBounds, FollowPositionScaleAndRotation) {
    struct Case {
        const char* what;
        Vector3 scale;
        float rotation;
        Vector2 size;
    };
    // A flip counts by its absolute value: -1 and -2 give 4 x 1 by 2 x 2, or 4 x 4. For the eighth
    // of a turn the plank is first scaled to 4 x 4, and its box is then 4 * cos 45 + 4 * sin 45 =
    // 5.65685 on a side.
    for (const Case& transform : {
             Case{"as drawn", {1, 1, 1}, 0, {4, 2}},
             Case{"scaled", {2, 3, 1}, 0, {8, 6}},
             Case{"flipped", {-1, -2, 1}, 0, {4, 4}},
             Case{"a quarter turn", {1, 1, 1}, 90, {2, 4}},
             Case{"scaled, then a quarter turn back", {2, 3, 1}, -90, {6, 8}},
             Case{"a half turn", {1, 1, 1}, 180, {4, 2}},
             Case{"an eighth of a turn", {1, 2, 1}, 45, {5.65685f, 5.65685f}},
         }) {
        SCOPED_TRACE(transform.what);
        GameObject& object = engine.scene().CreateObject("plank");
        object.transform().SetLocalPosition({1, -2, 5});
        object.transform().SetLocalScale(transform.scale);
        object.transform().SetLocalRotation(transform.rotation);
        const auto bounds = AddPlank(object).bounds();
        ExpectNear(bounds.center, {1, -2});
        ExpectNear(bounds.size, transform.size);
    }
}

TEST_F(SpriteRendererBounds, IncludeTheParentsTransform) {
    GameObject& parent = engine.scene().CreateObject("harvester");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.transform().SetLocalRotation(90);
    GameObject& child = engine.scene().CreateObject("plank", &parent);
    // The parent scales (1, 0) to (2, 0), turns it to (0, 2) and moves it to (10, 2). The plank
    // grows to 8 x 4 and, turned, fills 4 x 8.
    child.transform().SetLocalPosition({1, 0, 0});

    const auto bounds = AddPlank(child).bounds();
    ExpectNear(bounds.center, {10, 2});
    ExpectNear(bounds.size, {4, 8});
}

TEST_F(SpriteRendererBounds, WithoutASpriteAreAPointAtThePosition) {
    GameObject& object = engine.scene().CreateObject("empty");
    object.transform().SetLocalPosition({3, 4, 0});
    // No sprite is set, so there is no size to read and the box shrinks to the position.
    const auto bounds = object.AddComponent<SpriteRenderer>().bounds();
    EXPECT_EQ(bounds.center, (Vector2{3, 4}));
    EXPECT_EQ(bounds.size, (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine
