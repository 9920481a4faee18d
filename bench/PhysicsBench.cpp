/*
 * Times physics on a walled field of identical plants. StepAgainstBareBox2D builds the field
 * twice, as engine components and as plain Box2D bodies, warms both up, steps them in turn and
 * compares their mean speeds at the end. The comparison relies on both fields creating walls and
 * plants in the same order, from the same seeded positions, and taking the same pushes and steps.
 * OverlapCircleAllAtOneThousand warms up a component field alone and then times circle queries on
 * it.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Sprite.h"

// A field of plants jostled about, stepped through our components and through Box2D alone: the difference is
// what the components cost. Both fields get the same walls, shapes, masses, drag, start and pushes.
namespace {

using namespace engine;

// Half the free space between the walls, in units: the field is 16 wide and 28 high, and the walls
// stand outside it.
constexpr float kHalfWidth = 8;
constexpr float kHalfHeight = 14;
constexpr float kWallThickness = 0.5f;
constexpr float kPlantScale = 1.5f;
constexpr float kPlantMass = 1;
constexpr float kDrag = 1;
constexpr float kPushSpeed = 2;  // units a second, as an impulse on a unit mass
constexpr int kPushEvery = 10;   // steps; with a drag of 1 they keep four fifths of their speed in between
constexpr int kWarmUpSteps = 50;
constexpr int kMeasuredSteps = 250;  // 5 s of game time

// 24 x 40 px, a carrot-like ellipse, 150 px to the unit: 3,000 of them at their scale fill half the field.
std::shared_ptr<const Sprite> PlantSprite() {
    constexpr int kWidth = 24;
    constexpr int kHeight = 40;
    // All bytes start at 255, opaque white; the loop then rewrites the alpha bytes alone.
    std::vector<std::uint8_t> rgba(kWidth * kHeight * 4, 255);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Maps pixel centres to the range -1 to 1: x = 0 gives (0.5 - 12) / 12, about -0.96,
            // and x = 23 gives about 0.96. The ellipse thus becomes the unit circle tested below.
            const float dx = (x + 0.5f - kWidth / 2.0f) / (kWidth / 2.0f);
            const float dy = (y + 0.5f - kHeight / 2.0f) / (kHeight / 2.0f);
            rgba[(y * kWidth + x) * 4 + 3] = dx * dx + dy * dy <= 1 ? 255 : 0;
        }
    }
    return Sprite::FromPixels("plant", kWidth, kHeight, std::move(rgba), 150);
}

struct Wall {
    Vector2 center;
    Vector2 size;
};

std::vector<Wall> Walls() {
    const float t = kWallThickness;
    // Top, bottom, right, left. The first two are longer by a thickness at each end to close the
    // corners: 17 wide at y = 14.25 and -14.25, against sides 28 high at x = 8.25 and -8.25.
    return {{{0, kHalfHeight + t / 2}, {2 * kHalfWidth + 2 * t, t}},
            {{0, -kHalfHeight - t / 2}, {2 * kHalfWidth + 2 * t, t}},
            {{kHalfWidth + t / 2, 0}, {t, 2 * kHalfHeight}},
            {{-kHalfWidth - t / 2, 0}, {t, 2 * kHalfHeight}}};
}

// The fixed seed makes each call with the same count return the same positions. Plants may overlap
// at the start; the warm-up gives the solver time to push them apart.
std::vector<Vector2> StartPositions(int count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(-kHalfWidth + 0.4f, kHalfWidth - 0.4f);
    std::uniform_real_distribution<float> y(-kHalfHeight + 0.4f, kHalfHeight - 0.4f);
    std::vector<Vector2> positions;
    for (int i = 0; i < count; ++i) positions.push_back({x(random), y(random)});
    return positions;
}

// The same sequence of impulses for both fields.
class Pushes {
public:
    // Returns an impulse of constant length in a random direction. Each call advances the
    // generator, so each field needs a Pushes of its own and must walk its bodies in creation
    // order for the n-th plant to get the same impulse in both.
    b2Vec2 Next() {
        const float angle = direction(random);
        return {kPlantMass * kPushSpeed * std::cos(angle), kPlantMass * kPushSpeed * std::sin(angle)};
    }

private:
    std::mt19937 random{7};
    std::uniform_real_distribution<float> direction{0, 2 * b2_pi};
};

// The field built from game objects. It steps the physics system directly instead of running whole
// frames, so the time of a step leaves out the rest of the frame loop.
class ComponentField {
public:
    explicit ComponentField(int count) {
        // One pixel at one pixel to the unit makes a square of side 1, so an object's scale is the
        // wall's size in units.
        const auto square = Sprite::FromPixels("wall", 1, 1, {255, 255, 255, 255}, 1);
        for (const Wall& wall : Walls()) {
            GameObject& object = Place("wall", wall.center, {wall.size.x, wall.size.y, 1});
            engine.scene().Build([&] { object.AddComponent<PolygonCollider2D>().sprite = square; });
        }
        const auto sprite = PlantSprite();
        for (Vector2 position : StartPositions(count)) {
            GameObject& object = Place("plant", position, {kPlantScale, kPlantScale, 1});
            engine.scene().Build([&] {
                auto& body = object.AddComponent<Rigidbody2D>();
                body.mass = kPlantMass;
                body.linearDrag = kDrag;
                body.angularDrag = kDrag;
                object.AddComponent<PolygonCollider2D>().sprite = sprite;
                bodies.push_back(&body);
            });
        }
    }

    void Step() { physics.FixedStep(Time::fixedDeltaTime); }
    void Push(Pushes& pushes) {
        for (Rigidbody2D* body : bodies) {
            const b2Vec2 impulse = pushes.Next();
            body->AddForce({impulse.x, impulse.y}, ForceMode2D::Impulse);
        }
    }
    // Adds up in creation order, as BareField does: float sums depend on the order, and the two
    // means are compared exactly.
    float MeanSpeed() const {
        float total = 0;
        for (const Rigidbody2D* body : bodies) total += body->velocity().Length();
        return total / static_cast<float>(bodies.size());
    }

private:
    GameObject& Place(const char* name, Vector2 position, Vector3 scale) {
        GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition({position.x, position.y, 0});
        object.transform().SetLocalScale(scale);
        return object;
    }

    // The order of these members matters: the engine is built on the platform, and the physics
    // reference is taken from the engine.
    HeadlessPlatform platform;
    Engine engine{platform};
    PhysicsSystem& physics = engine.GetSystem<PhysicsSystem>();
    std::vector<Rigidbody2D*> bodies;
};

// The same field without components. The world owns the bodies and their fixtures; the vector only
// points to them.
class BareField {
public:
    explicit BareField(int count) {
        for (const Wall& wall : Walls()) {
            // A default b2BodyDef describes a static body, so the walls stay put.
            b2BodyDef def;
            def.position.Set(wall.center.x, wall.center.y);
            const float x = wall.size.x / 2;
            const float y = wall.size.y / 2;
            const b2Vec2 corners[] = {{-x, -y}, {x, -y}, {x, y}, {-x, y}};
            b2PolygonShape box;
            box.Set(corners, 4);
            world.CreateBody(&def)->CreateFixture(&box, 0);
        }
        b2PolygonShape shape;
        std::vector<b2Vec2> vertices;
        // Box2D bodies have no scale, so it goes into the vertices. The last argument caps the
        // outline at what one b2PolygonShape can hold.
        for (Vector2 point : FitConvexOutline(*PlantSprite(), 8, b2_maxPolygonVertices))
            vertices.emplace_back(point.x * kPlantScale, point.y * kPlantScale);
        shape.Set(vertices.data(), static_cast<std::int32_t>(vertices.size()));
        // The mass as Rigidbody2D sets it, so that both fields run the very same simulation.
        b2MassData mass;
        shape.ComputeMass(&mass, 1);
        // Leaves the centre as it is on paper, but the float rounding can change its last bits,
        // and the final check allows no difference.
        mass.center = (1 / mass.mass) * (mass.mass * mass.center);
        // Rotational inertia grows in proportion to mass: a shape of mass 0.1 brought to 1 needs
        // ten times the inertia. This must run before the next line overwrites the old mass.
        mass.I *= kPlantMass / mass.mass;
        mass.mass = kPlantMass;
        for (Vector2 position : StartPositions(count)) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(position.x, position.y);
            def.linearDamping = kDrag;
            def.angularDamping = kDrag;
            b2Body* body = world.CreateBody(&def);
            body->CreateFixture(&shape, 1);
            // Creating a fixture with a density recomputes the body's mass from its shapes, so the
            // wanted mass has to be set after it.
            body->SetMassData(&mass);
            bodies.push_back(body);
        }
    }

    void Step() {
        world.Step(Time::fixedDeltaTime, PhysicsSystem::kVelocityIterations,
                   PhysicsSystem::kPositionIterations);
    }
    void Push(Pushes& pushes) {
        for (b2Body* body : bodies) body->ApplyLinearImpulseToCenter(pushes.Next(), true);
    }
    float MeanSpeed() const {
        float total = 0;
        for (const b2Body* body : bodies) total += body->GetLinearVelocity().Length();
        return total / static_cast<float>(bodies.size());
    }

private:
    b2World world{b2Vec2(0, 0)};
    std::vector<b2Body*> bodies;
};

// Pushes at steps 0, 10, 20, 30 and 40. The measured loop counts from 1 and first pushes at 10, so
// 19 steps pass between the last push here and the next one.
template <typename Field>
void WarmUp(Field& field, Pushes& pushes) {
    for (int step = 0; step < kWarmUpSteps; ++step) {
        if (step % kPushEvery == 0) field.Push(pushes);
        field.Step();
    }
}

template <typename Step>
double SecondsOf(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two fields side by side, a step of each in turn, so that a busy machine slows both alike. The time is
// that of our step; the counters give Box2D's alone and what we add to it. Both fields run the very same
// simulation: the check at the end says so.
void StepAgainstBareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ComponentField ours(count);
    BareField bare(count);
    Pushes oursPushes;
    Pushes barePushes;
    WarmUp(ours, oursPushes);
    WarmUp(bare, barePushes);
    double oursSeconds = 0;
    double bareSeconds = 0;
    int step = 0;
    for (auto _ : state) {
        // The pushes stay outside the timed sections, so only the steps are compared.
        if (++step % kPushEvery == 0) {
            ours.Push(oursPushes);
            bare.Push(barePushes);
        }
        double seconds = 0;
        // Alternates which field goes first, so that neither always runs on the caches the other
        // has just filled.
        if (step % 2 == 0) {
            seconds = SecondsOf([&] { ours.Step(); });
            bareSeconds += SecondsOf([&] { bare.Step(); });
        } else {
            bareSeconds += SecondsOf([&] { bare.Step(); });
            seconds = SecondsOf([&] { ours.Step(); });
        }
        oursSeconds += seconds;
        // Reports our step alone; without UseManualTime in the registration the library would
        // count the whole loop body.
        state.SetIterationTime(seconds);
    }
    // An exact comparison on purpose: a difference in any input or in the order of operations
    // tends to grow with each collision.
    if (ours.MeanSpeed() != bare.MeanSpeed()) state.SkipWithError("the two fields ran different simulations");
    state.counters["box2d_us"] = bareSeconds / static_cast<double>(state.iterations()) * 1e6;
    // For example, 0.55 s of ours against 0.50 s of Box2D's gives 10 percent.
    state.counters["overhead_pct"] = (oursSeconds / bareSeconds - 1) * 100;
    state.counters["meanSpeed"] = ours.MeanSpeed();
}
// The fixed number of iterations makes each run cover the same stretch of the simulation, however
// fast the machine is.
BENCHMARK(StepAgainstBareBox2D)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Iterations(kMeasuredSteps)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void OverlapCircleAllAtOneThousand(benchmark::State& state) {
    ComponentField field(1000);
    Pushes pushes;
    WarmUp(field, pushes);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth);
    std::uniform_real_distribution<float> y(-kHalfHeight, kHalfHeight);
    // The centres are drawn beforehand to keep the random numbers out of the timing; the queries
    // cycle through these 256 on a field that no longer moves.
    std::vector<Vector2> centers;
    for (int i = 0; i < 256; ++i) centers.push_back({x(random), y(random)});
    std::size_t next = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto colliders =
            Physics2D::OverlapCircleAll(centers[next++ % centers.size()], 1, LayerMask::Everything());
        found += colliders.size();
        benchmark::DoNotOptimize(colliders.data());
    }
    // The mean number of colliders per query, which shows how much work a query had.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(OverlapCircleAllAtOneThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
