#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/crops/Collector.h"
#include "game/crops/FieldStatistics.h"
#include "game/crops/Plant.h"
#include "game/economy/Coin.h"

namespace {

// The game, one physics step per frame, with `count` plants thrown on the field.
class Field : public BenchGame {
public:
    explicit Field(int count) : BenchGame(MakeOneCropCatalogue("RedBerry"), 0.02f) {
        TopUp(count);
        engine.Run(20);  // past the scale tweens and the first push
    }

    // Replaces the plants that were sold: the harvester would otherwise sweep the field empty.
    void TopUp(int count) {
        while (FieldStatistics::Current().livePlants < count)
            Plant::Create(*RunRecords::Current().dropDatas[0], 1, 0);
    }

    // One frame with time running, as the game has between its sales: Box2D's record of the bodies moved
    // since its last step would otherwise grow with every plant made, and each removal searches that record.
    void StepOnce() {
        engine::Time::SetTimeScale(1);
        engine.RunFrame();
        engine::Time::SetTimeScale(0);
    }
    void ClearSaleTexts() {
        engine::GameObject& effects = *engine.scene().Find("Effects");
        for (int i = 0; i < effects.childCount(); ++i) engine::Destroy(effects.GetChild(i));
        engine.RunFrame();
    }
    // A finger held on an empty corner: the touch's queries run every frame without selling the field empty.
    void HoldTouchInACorner(std::int64_t frames) {
        engine::Vector3 corner = engine::Camera::main()->WorldToScreenPoint({8.5f, 14.5f, 0});
        platform.HoldTouch({corner.x, corner.y}, engine::Time::frameCount() + 1,
                           engine::Time::frameCount() + frames);
    }
};

// The same bodies in a bare world of their own: copies of every body with its fixtures, mass and drag.
std::unique_ptr<b2World> CopyWorld(b2World& source) {
    auto copy = std::make_unique<b2World>(source.GetGravity());
    for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        b2BodyDef definition;
        definition.type = body->GetType();
        definition.position = body->GetPosition();
        definition.angle = body->GetAngle();
        definition.linearVelocity = body->GetLinearVelocity();
        definition.angularVelocity = body->GetAngularVelocity();
        definition.linearDamping = body->GetLinearDamping();
        definition.angularDamping = body->GetAngularDamping();
        b2Body* copied = copy->CreateBody(&definition);
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef shape;
            shape.shape = fixture->GetShape();
            shape.density = fixture->GetDensity();
            shape.friction = fixture->GetFriction();
            copied->CreateFixture(&shape);
        }
        b2MassData mass;
        body->GetMassData(&mass);
        copied->SetMassData(&mass);
    }
    return copy;
}

void PushBare(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) continue;
        body->ApplyForceToCenter({engine::Random::Shared().Range(-300.0f, 300.0f),
                                  engine::Random::Shared().Range(-300.0f, 300.0f)},
                                 true);
    }
}

template <typename Work>
double SecondsOf(Work work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole game frame (logic, physics, a held touch, the harvester and its sales) and the bare Box2D step of
// a copy of its bodies, taken in turns in one run so that both see the same machine. The benchmark's time is
// the game's per physics step; "bare" is Box2D's, "ratio" the one over the other.
void GameStepAgainstBareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Field field(count);
    field.HoldTouchInACorner(1000000);
    field.PushPlants();
    auto& physics = field.engine.GetSystem<engine::PhysicsSystem>();
    std::unique_ptr<b2World> bare = CopyWorld(physics.world());
    double gameSeconds = 0;
    double bareSeconds = 0;
    std::int64_t firstStep = physics.stepCount();
    std::int64_t frame = 0;
    for (auto _ : state) {
        field.TopUp(count);
        if (++frame % 30 == 0) {
            field.PushPlants();
            PushBare(*bare);
        }
        const double game = SecondsOf([&] { field.engine.RunFrame(); });
        const double step = SecondsOf([&] { bare->Step(0.02f, 8, 3); });
        gameSeconds += game;
        bareSeconds += step;
        state.SetIterationTime(game);
    }
    const double steps = static_cast<double>(physics.stepCount() - firstStep);
    state.counters["plants"] = static_cast<double>(FieldStatistics::Current().livePlants);
    state.counters["steps_per_frame"] = steps / static_cast<double>(frame);
    state.counters["game_us_per_step"] = 1e6 * gameSeconds / steps;
    state.counters["bare_us_per_step"] = 1e6 * bareSeconds / static_cast<double>(frame);
    state.counters["ratio"] = (gameSeconds / steps) / (bareSeconds / static_cast<double>(frame));
}
BENCHMARK(GameStepAgainstBareBox2D)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each sale goes through SellAsync: the price on a worker, the credit, the sold count and the sale text.
void SalesThroughSellAsync(benchmark::State& state) {
    constexpr int plantsPerRound = 2000;
    Field field(0);
    field.engine.scene().Find("Collector")->GetComponent<Collector>()->SetEnabled(false);
    engine::GameObject& drops = *field.engine.scene().Find("Drops");
    DropData& crop = *RunRecords::Current().dropDatas[0];
    const engine::BigInteger coinsBefore = GameManager::Coin()[CoinType::Red]->Amount();
    // Time stands still: the plants stay where they are made, so the sales are measured, not the physics of a
    // field with thousands of plants. A sale waits for nothing but its hops between threads. The sale texts
    // would never fade while time stands still, so each round clears the last one's away untimed; their
    // creation is part of the sale, their animation part of the frame.
    engine::Time::SetTimeScale(0);
    for (auto _ : state) {
        state.PauseTiming();
        field.ClearSaleTexts();
        for (int i = 0; i < plantsPerRound; ++i) Plant::Create(crop, 1, 0);
        field.StepOnce();
        state.ResumeTiming();
        for (int i = 0; i < drops.childCount(); ++i) drops.GetChild(i).GetComponent<Plant>()->SellAsync();
        while (FieldStatistics::Current().salesUnderWay > 0) field.engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * plantsPerRound);
    // Every sale reached its coin and its sold count.
    const auto sales = static_cast<std::int64_t>(state.iterations()) * plantsPerRound;
    if (PlayerData::GetFlagScore(crop.ID(), AscensionType::Default) != engine::BigInteger(sales) ||
        GameManager::Coin()[CoinType::Red]->Amount() - coinsBefore !=
            crop.Price() * engine::BigInteger(sales)) {
        state.SkipWithError("a sale did not reach its coin or its sold count");
    }
}
BENCHMARK(SalesThroughSellAsync)->Unit(benchmark::kMillisecond);

}  // namespace
