/*
 * Checks the shapes that capsule and polygon colliders give their Box2D bodies, and which body a
 * collider sits on as components come and go. Shapes are probed from two sides: overlap queries
 * that should return the collider, and the fixtures on the b2Body itself. Components are mostly
 * added inside a scene Build, then a transform or field is changed and a frame run before the
 * result is read. The tests keep b2Body pointers across those changes to show when a body is
 * reused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsTest.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {
namespace {

// Box2D keeps a body's fixtures in a linked list without a count, so it is walked to its null end.
int FixtureCount(const b2Body& body) {
    int count = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) ++count;
    return count;
}

// Width and height of the body's fixtures together, in world units (polygon skin left out).
Vector2 Extent(const b2Body& body) {
    b2AABB box;
    // The box starts inside out, so the first Combine replaces both bounds. A body without
    // fixtures leaves it that way and gives a large negative size, so callers check the fixture
    // count first.
    box.lowerBound.Set(1e9f, 1e9f);
    box.upperBound.Set(-1e9f, -1e9f);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB own;
        fixture->GetShape()->ComputeAABB(&own, body.GetTransform(), 0);
        box.Combine(own);
    }
    // Box2D widens a polygon's box by b2_polygonRadius on each side, so two radii come off each
    // dimension. That holds for polygons only; a circle's box has no such skin.
    const float skin = 2 * b2_polygonRadius;
    return {box.upperBound.x - box.lowerBound.x - skin, box.upperBound.y - box.lowerBound.y - skin};
}

struct CapsuleCase {
    std::string name;
    CapsuleDirection2D direction;
    Vector2 size;
    Vector2 scale;
    // In degrees.
    float rotation;
    // Three for a real capsule, one where it shrinks to a circle.
    int fixtures;
    // Offsets in world axes, added to the position as they are. They describe the shape after
    // scaling and rotation, so the rotated case lists points along x for a capsule set to
    // Vertical.
    std::vector<Vector2> inside;  // relative to the object
    // Points near the round ends tell a capsule from a box. In the vertical case {0.45, 1.4} lies
    // inside the 1 x 3 box, but is 0.6 from the end's centre at {0, 1}, beyond the radius of 0.5.
    std::vector<Vector2> outside;
};

std::vector<CapsuleCase> CapsuleCases() {
    using enum CapsuleDirection2D;
    return {
        // Ends' centres at y = +-1, radius 0.5.
        {"vertical",
         Vertical,
         {1, 3},
         {1, 1},
         0,
         3,
         {{0, 1.45f}, {0, -1.45f}, {0.45f, 0}, {-0.45f, 0.95f}, {0.3f, 1.3f}},
         {{0, 1.55f}, {0, -1.55f}, {0.55f, 0}, {0.45f, 1.4f}, {-0.45f, -1.4f}}},
        {"horizontal",
         Horizontal,
         {3, 1},
         {1, 1},
         0,
         3,
         {{1.45f, 0}, {-1.45f, 0}, {0, 0.45f}, {0.95f, -0.45f}, {-1.3f, 0.3f}},
         {{1.55f, 0}, {-1.55f, 0}, {0, 0.55f}, {1.4f, 0.45f}, {-1.4f, -0.45f}}},
        // Scaled to 2 x 3: radius 1, ends' centres at y = +-0.5.
        {"scaled",
         Vertical,
         {1, 3},
         {2, 1},
         0,
         3,
         {{0, 1.45f}, {0.95f, 0}, {0.8f, 1}},
         {{0, 1.55f}, {1.05f, 0}, {0.9f, 1}}},
        {"rotated",
         Vertical,
         {1, 3},
         {1, 1},
         90,
         3,
         {{-1.45f, 0}, {1.45f, 0}, {0, 0.45f}},
         {{-1.55f, 0}, {1.55f, 0}, {0, 0.55f}}},
        // No longer than wide: one circle across the width.
        {"round",
         Vertical,
         {2, 1},
         {1, 1},
         0,
         1,
         {{0, 0.95f}, {0.7f, 0.7f}, {-0.95f, 0}},
         {{0, 1.05f}, {0.72f, 0.72f}, {-1.05f, 0}}},
    };
}

// PhysicsTest is a plain fixture, so the parameter has to come from WithParamInterface.
class CapsuleTest : public PhysicsTest, public ::testing::WithParamInterface<CapsuleCase> {};

TEST_P(CapsuleTest, CoversThePointsJustInsideAndNotThoseJustOutside) {
    const CapsuleCase& c = GetParam();
    // Away from the origin, so that a shape which ignored the object's position would fail.
    const Vector2 at{3, -2};
    GameObject& object = CreateObject(at);
    object.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    object.transform().SetLocalRotation(c.rotation);
    CapsuleCollider2D* capsule = nullptr;
    // Inside Build the fields are set before the capsule wakes, so its first shape already has the
    // case's size. AddComponent on its own would wake it at once with the defaults.
    engine.scene().Build([&] {
        capsule = &object.AddComponent<CapsuleCollider2D>();
        capsule->direction = c.direction;
        capsule->size = c.size;
    });
    ASSERT_NE(capsule->body(), nullptr);
    EXPECT_EQ(FixtureCount(*capsule->body()), c.fixtures);
    // A radius of 0 turns the query into a point test.
    for (Vector2 point : c.inside)
        EXPECT_EQ(Physics2D::OverlapCircle(at + point, 0), capsule) << point.x << ", " << point.y;
    for (Vector2 point : c.outside)
        EXPECT_EQ(Physics2D::OverlapCircle(at + point, 0), nullptr) << point.x << ", " << point.y;
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, CapsuleTest, ::testing::ValuesIn(CapsuleCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhysicsTest, ACapsuleResizedAfterItWokeTakesItsNewShapeBeforeTheNextStep) {
    GameObject& object = CreateObject({0, 0});
    auto& capsule = object.AddComponent<CapsuleCollider2D>();  // woken at once, at its default size
    capsule.direction = CapsuleDirection2D::Horizontal;
    capsule.size = {4, 1};
    engine.RunFrame();
    // Lying down at 4 x 1, the capsule reaches x = 2 but only y = 0.5, so the first point is
    // inside and the second is not.
    EXPECT_EQ(Physics2D::OverlapCircle({1.9f, 0}, 0), &capsule);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0.9f}, 0), nullptr);
}

class ColliderTest : public PhysicsTest {
protected:
    // A body of mass 2 with a polygon fitted to a 32 x 64 px sprite at 32 px a unit: 1 x 2 units at scale 1.
    Rigidbody2D& AddPlant(Vector3 scale) {
        GameObject& object = CreateObject({0, 0}, "plant");
        object.transform().SetLocalScale(scale);
        Rigidbody2D* body = nullptr;
        engine.scene().Build([&] {
            body = &object.AddComponent<Rigidbody2D>();
            // The mass differs from 1 so that the tests can tell it is kept whatever area the
            // fixtures have.
            body->mass = 2;
            object.AddComponent<PolygonCollider2D>().sprite = SolidSprite(32, 64, 32);
        });
        return *body;
    }
};

TEST_F(ColliderTest, ThePolygonFollowsAScaleTweenFromZero) {
    Rigidbody2D& plant = AddPlant({0, 0, 1});
    // Held for the whole test: the tween must swap fixtures on this body, not replace it.
    b2Body* body = plant.body();
    EXPECT_EQ(FixtureCount(*body), 0);  // nothing the solver could take yet
    engine.RunFrame();
    const auto& points = plant.GetComponent<PolygonCollider2D>()->points();
    ASSERT_EQ(points.size(), 4u);

    // At constant mass the inertia grows with the square of the scale. A 1 x 2 box of mass 2 has 2
    // * (1 + 4) / 12, about 0.83, and at the first step's scale of 0.15 about 0.019. A stale
    // fixture would leave it unchanged.
    float lastInertia = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        const float scale = 1.5f * frame / 10;
        plant.transform().SetLocalScale({scale, scale, 1});
        engine.RunFrame();
        ASSERT_EQ(FixtureCount(*body), 1) << frame;
        const Vector2 extent = Extent(*body);
        EXPECT_NEAR(extent.x, scale, 1e-4) << frame;
        EXPECT_NEAR(extent.y, 2 * scale, 1e-4) << frame;
        EXPECT_FLOAT_EQ(body->GetMass(), 2);
        EXPECT_GT(body->GetInertia(), lastInertia);
        lastInertia = body->GetInertia();
    }
    EXPECT_EQ(plant.body(), body);

    plant.transform().SetLocalScale({-1, 0.5f, 1});  // mirrored and squashed
    engine.RunFrame();
    // The sign of the scale must not reach the size: |-1| * 1 across and 0.5 * 2 up are both 1.
    EXPECT_NEAR(Extent(*body).x, 1, 1e-4);
    EXPECT_NEAR(Extent(*body).y, 1, 1e-4);
    // One zero axis is enough to flatten the polygon to no area.
    plant.transform().SetLocalScale({1, 0, 1});
    engine.RunFrame();
    EXPECT_EQ(FixtureCount(*body), 0);
}

TEST_F(ColliderTest, TinyScalesGiveNoFixtureOrOneOfTheRightSizeNeverADegenerateOne) {
    GameObject& object = CreateObject({0, 0}, "seedling");
    PolygonCollider2D* polygon = nullptr;
    engine.scene().Build([&] {
        object.AddComponent<Rigidbody2D>();
        // About 0.5 x 3 units: an ellipse whose outline has short edges at the ends.
        polygon = &object.AddComponent<PolygonCollider2D>();
        polygon->sprite = MakeSprite(16, 96, 32, [](int x, int y) {
            const float dx = (x + 0.5f - 8) / 8, dy = (y + 0.5f - 48) / 48;
            return dx * dx + dy * dy <= 1;
        });
    });
    Vector2 outlineSize;
    // The ellipse is centred on the sprite's origin, so twice the farthest distance along an axis
    // is its full size there.
    for (Vector2 point : polygon->points()) {
        outlineSize.x = std::max(outlineSize.x, 2 * std::abs(point.x));
        outlineSize.y = std::max(outlineSize.y, 2 * std::abs(point.y));
    }
    const b2Body& body = *object.GetComponent<Rigidbody2D>()->body();
    // The order matters at the end: the check after the loop looks at the fixture left by {1,
    // 0.01}.
    for (Vector2 scale : {Vector2{1e-4f, 1e-4f},
                          {0.002f, 0.002f},
                          {0.005f, 0.005f},
                          {0.01f, 0.01f},
                          {0.03f, 0.03f},
                          {1, 0.001f},
                          {0.001f, 1},
                          {1, 0.01f}}) {
        object.transform().SetLocalScale({scale.x, scale.y, 1});
        engine.RunFrame();
        // Having no fixture is a valid answer for a tiny scale, and Extent would have nothing to
        // measure.
        if (FixtureCount(body) == 0) continue;
        const Vector2 extent = Extent(body);
        EXPECT_NEAR(extent.x, outlineSize.x * scale.x, 0.01f) << scale.x << " x " << scale.y;
        EXPECT_NEAR(extent.y, outlineSize.y * scale.y, 0.01f) << scale.x << " x " << scale.y;
    }
    EXPECT_EQ(FixtureCount(body), 1);  // about 0.5 x 0.03 units: thin but real
}

TEST_F(ColliderTest, SwappingThePolygonForACapsuleKeepsTheBody) {
    Rigidbody2D& plant = AddPlant({1, 1, 1});
    b2Body* body = plant.body();
    auto* polygon = plant.GetComponent<PolygonCollider2D>();
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0.9f}, 0.05f), polygon);

    Destroy(*polygon);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0.9f}, 0.05f), nullptr);  // gone for queries at once
    engine.RunFrame();
    // The body belongs to the Rigidbody2D, so it outlives its last fixture and keeps its mass of
    // 2.
    EXPECT_EQ(FixtureCount(*body), 0);
    EXPECT_EQ(physics.world().GetBodyCount(), 1);
    EXPECT_FLOAT_EQ(body->GetMass(), 2);

    auto& capsule = plant.gameObject().AddComponent<CapsuleCollider2D>();
    // No frame is run here: a capsule added outside Build joins the existing body at once.
    EXPECT_EQ(capsule.body(), body);
    EXPECT_EQ(FixtureCount(*body), 3);
    EXPECT_FLOAT_EQ(body->GetMass(), 2);
    // The whole list is compared, so a polygon still answering queries would show up as a second
    // hit.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0.9f}, 0.05f), std::vector<Collider2D*>{&capsule});
}

TEST_F(ColliderTest, AColliderMovesOntoItsObjectsBodyAndBackToAStaticOneOfItsOwn) {
    GameObject& object = CreateObject({1, 2});
    CapsuleCollider2D* capsule = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    engine.scene().Build([&] {
        capsule = &object.AddComponent<CapsuleCollider2D>();  // woken first
        rigidbody = &object.AddComponent<Rigidbody2D>();
    });
    // Though the capsule wakes before the Rigidbody2D, no extra static body may be left over.
    EXPECT_EQ(physics.world().GetBodyCount(), 1);
    EXPECT_EQ(capsule->body(), rigidbody->body());

    rigidbody->SetEnabled(false);
    // Still one, but a different kind: the dynamic body is gone and the collider has a static one
    // in its place.
    EXPECT_EQ(physics.world().GetBodyCount(), 1);
    ASSERT_NE(capsule->body(), nullptr);
    EXPECT_EQ(capsule->body()->GetType(), b2_staticBody);
    EXPECT_EQ(FixtureCount(*capsule->body()), 3);

    rigidbody->SetEnabled(true);
    EXPECT_EQ(physics.world().GetBodyCount(), 1);
    EXPECT_EQ(capsule->body(), rigidbody->body());
    EXPECT_EQ(capsule->body()->GetType(), b2_dynamicBody);
}

}  // namespace
}  // namespace engine::testing
