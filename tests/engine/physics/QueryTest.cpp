/*
 * Checks layer numbering and circle queries against colliders whose places are known in advance.
 * The fixture builds small square bodies on chosen layers, and the tests compare what the queries
 * return with a list worked out by hand or by plain geometry. Whole vectors are compared, so the
 * order of the results counts as much as their content. Layer numbers live in Physics2D and
 * outlast a test, so the same name gives the same number throughout the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsTest.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::testing {
namespace {

using Colliders = std::vector<Collider2D*>;

// Both LayersTest names must be new when this runs: weeds is crops + 1 because nothing else takes
// a number between the two calls. The prefix keeps them apart from the names the fixture below
// uses.
TEST(Layers, NamesTakeTheNextNumberOnFirstUseAndKeepIt) {
    EXPECT_EQ(Physics2D::NameToLayer("Default"), 0);
    const int crops = Physics2D::NameToLayer("LayersTest.Crops");
    const int weeds = Physics2D::NameToLayer("LayersTest.Weeds");
    EXPECT_GT(crops, 0);
    EXPECT_EQ(weeds, crops + 1);
    EXPECT_EQ(Physics2D::NameToLayer("LayersTest.Crops"), crops);
    EXPECT_EQ(Physics2D::LayerToName(weeds), "LayersTest.Weeds");
    // A number no name has taken gives an empty name, so this line needs layer 31 to stay free.
    EXPECT_EQ(Physics2D::LayerToName(31), "");
    EXPECT_EQ(Physics2D::LayerToMask("LayersTest.Weeds").bits, 1u << weeds);
    const LayerMask both =
        Physics2D::LayerToMask("LayersTest.Crops") | Physics2D::LayerToMask("LayersTest.Weeds");
    EXPECT_TRUE(both.Contains(crops) && both.Contains(weeds) && !both.Contains(0));
}

class QueryTest : public PhysicsTest {
protected:
    // A 0.5 x 0.5 square body on a layer.
    Collider2D& AddSquare(Vector2 at, int layer) {
        GameObject& object = CreateObject(at, "square");
        Collider2D* collider = nullptr;
        engine.scene().Build([&] {
            object.AddComponent<Rigidbody2D>().layer = layer;
            collider = &object.AddComponent<PolygonCollider2D>();
            // 16 pixels at 32 pixels a unit give the half-unit side. The sprite is set inside
            // Build, together with the layer, so that the collider finds it when it makes its
            // shape.
            static_cast<PolygonCollider2D*>(collider)->sprite = SolidSprite(16, 16, 32);
        });
        return *collider;
    }

    const int crops = Physics2D::NameToLayer("Crops");
    const int weeds = Physics2D::NameToLayer("Weeds");
};

// Distance from a point to an axis-aligned square of half side h centred at c.
float DistanceToSquare(Vector2 point, Vector2 c, float h) {
    // An axis on which the point lies within the square adds nothing. With h = 0.25 and the square
    // at the origin, (1, 0.1) gives dx = 0.75 and dy = 0, so 0.75; a point inside gives 0.
    const float dx = std::max(std::abs(point.x - c.x) - h, 0.0f);
    const float dy = std::max(std::abs(point.y - c.y) - h, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

TEST_F(QueryTest, FindsExactlyTheCollidersOfTheMaskedLayersThatTouchTheCircle) {
    struct Square {
        Vector2 center;
        int layer;
        Collider2D* collider;
    };
    std::vector<Square> squares;
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 12; ++y) {
            // Centres 0.8 apart and sides of 0.5 leave gaps of 0.3, so the squares never touch and
            // push each other away from the centres recorded here.
            const Vector2 center{x * 0.8f, y * 0.8f};
            // A checkerboard: (0, 0) is crops and (0, 1) weeds, so neighbours differ and a query
            // that ignored its mask would return too much.
            const int layer = (x + y) % 2 == 0 ? crops : weeds;
            squares.push_back({center, layer, &AddSquare(center, layer)});
        }
    }
    engine.RunFrame();

    struct Query {
        Vector2 center;
        float radius;
    };
    // A large circle within the grid, one at its upper left edge, and a tiny one wholly inside the
    // crops square at (4.8, 3.2), where the distance is 0 and no outline is crossed.
    for (Query query : {Query{{4.3f, 4.6f}, 2.1f}, Query{{0.1f, 8.95f}, 0.9f}, Query{{5.0f, 3.2f}, 0.05f}}) {
        for (LayerMask mask :
             {Physics2D::LayerToMask("Crops"), Physics2D::LayerToMask("Crops") | LayerMask::Of(weeds)}) {
            Colliders expected;
            for (const Square& square : squares) {
                const float distance = DistanceToSquare(query.center, square.center, 0.25f);
                // Box2D's polygon skin makes the last hundredth of a unit ambiguous: the cases stay clear of
                // it.
                ASSERT_GT(std::abs(distance - query.radius), 0.02f);
                if (mask.Contains(square.layer) && distance < query.radius)
                    expected.push_back(square.collider);
            }
            // Guards the comparison below, which two empty lists would pass.
            EXPECT_FALSE(expected.empty());
            // The expected list is in order of creation, so this also requires the query to return
            // colliders oldest first.
            EXPECT_EQ(Physics2D::OverlapCircleAll(query.center, query.radius, mask), expected);
        }
    }
}

TEST_F(QueryTest, LayersComeFromTheColliderOrElseItsBody) {
    GameObject& object = CreateObject({0, 0});
    engine.scene().Build([&] {
        object.AddComponent<Rigidbody2D>().layer = crops;
        object.AddComponent<CapsuleCollider2D>();                // the body's layer
        object.AddComponent<CapsuleCollider2D>().layer = weeds;  // its own
    });
    GameObject& bare = CreateObject({0, 0.5f});
    auto& loose = bare.AddComponent<CapsuleCollider2D>();  // no body: Default
    const auto colliders = object.GetComponents<Collider2D>();

    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, LayerMask::Of(crops)), Colliders{colliders[0]});
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, LayerMask::Of(weeds)), Colliders{colliders[1]});
    // The loose capsule stands half a unit higher, yet its lower end reaches the small circle at
    // the origin.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f, LayerMask::Of(0)), Colliders{&loose});
    // Each once, although each is three fixtures, oldest first.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3), (Colliders{colliders[0], colliders[1], &loose}));
    // Two colliders match this mask; the single-result query gives the older one.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 3, LayerMask::Of(weeds) | LayerMask::Of(0)), colliders[1]);
    // An explicitly empty mask matches no layer, unlike leaving the mask out, which found all
    // three above.
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 3, LayerMask{}).empty());
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
}

TEST_F(QueryTest, AQuerySeesTheBodiesWhereTheLastStepLeftThem) {
    Collider2D& square = AddSquare({0, 0}, crops);
    auto& body = *square.GetComponent<Rigidbody2D>();
    body.AddForce({10, 0}, ForceMode2D::Impulse);  // 10 units a second at mass 1
    engine.RunFrame();
    EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.01f), &square);

    GameObject& fence = CreateObject({5, 5}, "fence");
    auto& post = fence.AddComponent<CapsuleCollider2D>();
    // Moves the transform alone for now: the collider is still found at (5, 5) until the next
    // frame carries the move into the physics world.
    fence.transform().SetPosition({-5, 5, 0});
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.1f), &post);
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 5}, 0.1f), nullptr);
    engine.RunFrame();
    // Two steps of 0.02 s at 10 units a second bring the centre to about 0.4. The square's right
    // edge started at 0.25, so a body that had not moved would be missed here.
    EXPECT_EQ(Physics2D::OverlapCircle({0.4f, 0}, 0.01f), &square);
    EXPECT_EQ(Physics2D::OverlapCircle({5, 5}, 0.1f), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({-5, 5}, 0.1f), &post);
}

}  // namespace
}  // namespace engine::testing
