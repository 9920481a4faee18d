/*
 * Compares rigid bodies with the motion Box2D's integration should give them, and checks that body
 * and transform stay in agreement. The fixture makes a unit square with chosen mass, drag and
 * gravity scale; a test then pushes, turns or places it, runs frames and reads the velocity or
 * position back. Gravity is zero unless a test sets it, so a body moves only by what the test does
 * to it. Position flows both ways: steps move the transform, and a transform moved by the game
 * moves the body.
 */
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {
namespace {

// Length of a physics step in seconds. The expected values count one such step for each RunFrame,
// so they fail if the engine's step differs.
constexpr float kStep = 0.02f;

class RigidbodyTest : public PhysicsTest {
protected:
    // Defaults give a body of mass 1 that keeps its velocity; a test names just the fields it
    // changes.
    struct Settings {
        float mass = 1;
        float linearDrag = 0;
        float gravityScale = 1;
    };
    // A 1 x 1 unit square body, set up as a template would before Awake.
    Rigidbody2D& AddSquareBody(Vector2 at, Settings settings) {
        GameObject& object = CreateObject(at);
        Rigidbody2D* body = nullptr;
        engine.scene().Build([&] {
            body = &object.AddComponent<Rigidbody2D>();
            body->mass = settings.mass;
            body->linearDrag = settings.linearDrag;
            // Without this the spin would decay, and the torque test's angle, worked out from a
            // constant speed, would not hold.
            body->angularDrag = 0;
            body->gravityScale = settings.gravityScale;
            object.AddComponent<PolygonCollider2D>().sprite = SolidSprite(32, 32, 32);
        });
        return *body;
    }
    // Reads the transform rather than the body, so that a test can compare the two.
    static Vector2 Position(const Rigidbody2D& body) {
        const Vector3 position = body.transform().position();
        return {position.x, position.y};
    }
};

TEST_F(RigidbodyTest, AForceActsForOneStepOnTheGivenMassWhateverTheShapesArea) {
    Rigidbody2D& body = AddSquareBody({0, 0}, {.mass = 2, .linearDrag = 3});
    body.AddForce({3, 4});
    engine.RunFrame();
    // Box2D: v = h F / m, then damped by 1 / (1 + h c).
    const float damping = 1 / (1 + kStep * 3);
    EXPECT_NEAR(body.velocity().x, kStep * 3 / 2 * damping, 1e-6);
    EXPECT_NEAR(body.velocity().y, kStep * 4 / 2 * damping, 1e-6);
    const Vector2 afterPush = body.velocity();
    engine.RunFrame();  // the force is spent: only drag acts
    EXPECT_NEAR(body.velocity().x, afterPush.x * damping, 1e-6);
}

TEST_F(RigidbodyTest, APushedBodyMovesAlongTheForceAndDragSettlesIt) {
    Rigidbody2D& body = AddSquareBody({1, 1}, {.linearDrag = 1.5f});
    for (int i = 0; i < 10; ++i) {
        body.AddForce({-30, 40});
        engine.RunFrame();
    }
    const Vector2 moved = Position(body) - Vector2{1, 1};
    EXPECT_GT(moved.Length(), 0.1f);
    // The dot product with (40, 30), which is at right angles to the force (-30, 40), is zero when
    // there is no sideways drift.
    EXPECT_NEAR(moved.x * 40 + moved.y * 30, 0, 1e-4);  // along (-3, 4)
    EXPECT_LT(moved.x, 0);
    EXPECT_EQ(Position(body), body.position());

    // The pushes leave about 8.5 units a second. Drag divides that by 1.03 at each of some 250
    // steps, leaving about 0.005.
    RunSeconds(5);
    EXPECT_LT(body.velocity().Length(), 0.01f);
    const Vector2 settled = Position(body);
    RunSeconds(1);
    EXPECT_LT((Position(body) - settled).Length(), 0.002f);
}

TEST_F(RigidbodyTest, TorqueTurnsTheBodyAgainstTheInertiaOfItsShapeAtItsMass) {
    Rigidbody2D& body = AddSquareBody({0, 0}, {.mass = 3});
    EXPECT_NEAR(body.body()->GetInertia(), 3.0f / 6, 1e-4);  // a unit square: m (1 + 1) / 12
    body.AddTorque(2);
    engine.RunFrame();
    // Step times torque over inertia: 0.02 * 2 / 0.5 = 0.08 radians a second.
    EXPECT_NEAR(body.body()->GetAngularVelocity(), kStep * 2 / 0.5f, 1e-5);
    RunSeconds(0.5f);
    // Counter-clockwise, in degrees, at the speed the torque gave.
    EXPECT_NEAR(body.transform().rotation(), 0.08f * kStep * 26 * 180 / 3.14159265f, 1e-3);

    // Changes the spin by -4 / 0.5 = -8 radians a second, far more than the 0.08 it has, so the
    // direction reverses.
    body.AddTorque(-4, ForceMode2D::Impulse);
    engine.RunFrame();
    EXPECT_LT(body.body()->GetAngularVelocity(), 0);
}

// No frame runs between push and check: an impulse divides by the mass immediately, 8 / 4 = 2 and
// -2 / 4 = -0.5. Both are exact in floating point, so equality is fair.
TEST_F(RigidbodyTest, AnImpulseChangesTheVelocityAtOnce) {
    Rigidbody2D& body = AddSquareBody({0, 0}, {.mass = 4});
    body.AddForce({8, -2}, ForceMode2D::Impulse);
    EXPECT_EQ(body.velocity(), (Vector2{2, -0.5f}));
}

TEST_F(RigidbodyTest, GravityIsZeroUntilSetAndThenScaledPerBody) {
    Rigidbody2D& falling = AddSquareBody({0, 0}, {});
    Rigidbody2D& floating = AddSquareBody({5, 0}, {.gravityScale = 0});
    RunSeconds(0.2f);
    EXPECT_EQ(falling.position(), (Vector2{0, 0}));

    physics.SetGravity({0, -10});
    RunSeconds(1);
    // Half of 10 * 1² is 5. Box2D updates velocity before position, so 50 steps fall about 5.1,
    // which the tolerance allows for.
    EXPECT_NEAR(falling.position().y, -5, 0.2);
    EXPECT_EQ(floating.position(), (Vector2{5, 0}));
}

TEST_F(RigidbodyTest, AnObjectPlacedByTheGameCarriesItsBodyBeforeTheNextStep) {
    Rigidbody2D& body = AddSquareBody({0, 0}, {});
    body.transform().SetPosition({4, -2, 7});
    body.transform().SetLocalRotation(90);
    engine.RunFrame();
    EXPECT_NEAR(body.position().x, 4, 1e-5);
    EXPECT_NEAR(body.position().y, -2, 1e-5);
    EXPECT_NEAR(body.body()->GetAngle(), 1.5707963f, 1e-5);
    EXPECT_EQ(body.transform().position().z, 7);  // depth is the game's own

    // The opposite direction: placing the body updates the transform at once, with no frame
    // between.
    body.SetPosition({-1, 3});
    EXPECT_EQ(body.position(), (Vector2{-1, 3}));
    EXPECT_EQ(Position(body), (Vector2{-1, 3}));
}

TEST_F(RigidbodyTest, TheBodyOfAChildObjectMovesItInWorldSpace) {
    GameObject& parent = CreateObject({10, 0}, "parent");
    parent.transform().SetLocalRotation(90);
    GameObject& child = engine.scene().CreateObject("child", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    auto& body = child.AddComponent<Rigidbody2D>();
    // The parent's quarter turn takes the local (1, 0) to (0, 1), so the child stands at (10, 1)
    // in the world.
    EXPECT_NEAR(body.position().x, 10, 1e-5);
    EXPECT_NEAR(body.position().y, 1, 1e-5);

    body.AddForce({50, 0}, ForceMode2D::Impulse);
    body.AddTorque(1, ForceMode2D::Impulse);
    RunSeconds(0.2f);
    const Vector3 world = child.transform().position();
    EXPECT_NEAR(world.x, body.position().x, 1e-4);
    // The impulse points along the world's x axis. Were it, or the resulting motion, taken in the
    // parent's turned space, the child would leave y = 1.
    EXPECT_NEAR(world.y, 1, 1e-4);
    EXPECT_GT(world.x, 11);
    EXPECT_NEAR(child.transform().rotation() * 3.14159265f / 180, body.body()->GetAngle(), 1e-4);
}

}  // namespace
}  // namespace engine::testing
