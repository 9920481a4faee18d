/*
 * Follows Box2D bodies through the life of their objects: destruction, deactivation, scene loads
 * and clears, and a routine that waits for physics steps. The body count of the world is the main
 * measure, since a leaked body shows there even when queries no longer find it. Destroyed bodies
 * are counted after a frame has run, while SetActive and scene changes are checked at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PhysicsTest.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Waits.h"

namespace engine::testing {
namespace {

class LifecycleTest : public PhysicsTest {
protected:
    // Both components are added in one Build, so the object ends up with a single body that the
    // capsule shares.
    GameObject& AddBody(Vector2 at) {
        GameObject& object = CreateObject(at);
        engine.scene().Build([&] {
            object.AddComponent<Rigidbody2D>();
            object.AddComponent<CapsuleCollider2D>();
        });
        return object;
    }
    int bodyCount() const { return physics.world().GetBodyCount(); }
};

TEST_F(LifecycleTest, DestroyedObjectsTakeTheirBodiesWithThemAtTheEndOfTheFrame) {
    GameObject& plant = AddBody({0, 0});
    GameObject& rock = CreateObject({3, 0});
    rock.AddComponent<CapsuleCollider2D>();  // a static body of its own
    GameObject& bush = AddBody({6, 0});
    EXPECT_EQ(bodyCount(), 3);

    Destroy(plant);
    Destroy(rock);
    // Only the component is destroyed, so the bush's body is replaced rather than removed and is
    // the one still counted after the frame.
    Destroy(*bush.GetComponent<Rigidbody2D>());  // its collider stays, on a static body
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.1f), nullptr);
    engine.RunFrame();
    EXPECT_EQ(bodyCount(), 1);
    EXPECT_EQ(Physics2D::OverlapCircle({6, 0}, 0.1f), bush.GetComponent<CapsuleCollider2D>());
    Destroy(bush);
    engine.RunFrame();
    EXPECT_EQ(bodyCount(), 0);
}

TEST_F(LifecycleTest, AnInactiveObjectHasNoBodyAndComesBackWhereItIsThen) {
    GameObject& plant = AddBody({0, 0});
    plant.SetActive(false);
    EXPECT_EQ(bodyCount(), 0);
    // Moved while there is no body to carry along, so the position must be read from the transform
    // on reactivation.
    plant.transform().SetPosition({2, 1, 0});
    plant.SetActive(true);
    EXPECT_EQ(bodyCount(), 1);
    EXPECT_EQ(plant.GetComponent<Rigidbody2D>()->position(), (Vector2{2, 1}));
    EXPECT_EQ(plant.GetComponent<CapsuleCollider2D>()->body(), plant.GetComponent<Rigidbody2D>()->body());
}

TEST_F(LifecycleTest, ASceneClearLeavesNoBody) {
    engine.RegisterScene("field", [this](Scene&) {
        for (int i = 0; i < 20; ++i) AddBody({i * 1.0f, 0});
        CreateObject({0, 5}).AddComponent<CapsuleCollider2D>();
    });
    engine.LoadScene("field");
    b2BodyDef wall;
    physics.world().CreateBody(&wall);  // made straight on the world
    // Twenty plants, one static capsule and the wall.
    EXPECT_EQ(bodyCount(), 22);
    engine.LoadScene("field");
    // The reload builds 21 bodies again. The wall has no component to remove it, so its absence
    // shows that loading a scene also empties the world itself.
    EXPECT_EQ(bodyCount(), 21);
    engine.scene().Clear();  // the components alone take theirs away
    EXPECT_EQ(bodyCount(), 0);
}

TEST_F(LifecycleTest, ThePhysicsWaitResumesRightAfterTheNextStep) {
    // With steps of 0.02 s, the first frame gathers only 0.0167 s and takes none. The second
    // reaches 0.0333 s and takes step 1, the third 0.05 s and step 2, and so on to step 5 in frame
    // 6.
    platform.SetFrameTime(1.0f / 60.0f);  // a step on five frames of six
    GameObject& plant = AddBody({0, 0});
    auto& body = *plant.GetComponent<Rigidbody2D>();
    body.AddForce({1, 0}, ForceMode2D::Impulse);  // 1 unit a second at mass 1
    struct Resume {
        std::int64_t frame;
        std::int64_t step;
        float x;
    };
    std::vector<Resume> resumes;
    body.StartRoutine([&](CancellationToken token) -> Routine {
        for (int i = 0; i < 4; ++i) {
            co_await NextPhysicsStep(token);
            // Recorded at the moment of resuming, since reading the values after the run would
            // show only the final state.
            resumes.push_back({Time::frameCount(), physics.stepCount(), plant.transform().position().x});
        }
    });
    engine.RunFrame();
    EXPECT_TRUE(resumes.empty());  // no step in the first frame
    engine.Run(5);
    ASSERT_EQ(resumes.size(), 4u);
    for (std::size_t i = 0; i < resumes.size(); ++i) {
        // Four waits resume on frames 2 to 5, after steps 1 to 4. Two resumes in one frame, or a
        // skipped step, would break this pairing.
        EXPECT_EQ(resumes[i].frame, static_cast<std::int64_t>(i) + 2);
        EXPECT_EQ(resumes[i].step, static_cast<std::int64_t>(i) + 1);
        EXPECT_NEAR(resumes[i].x, 0.02f * resumes[i].step, 1e-6);  // the object has moved with that step
    }
}

}  // namespace
}  // namespace engine::testing
