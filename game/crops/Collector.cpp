#include "game/crops/Collector.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/crops/Plant.h"

namespace {

constexpr float fieldEdge = 13;

engine::Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.y};
}

}  // namespace

void Collector::Awake() {
    plantLayer = engine::Physics2D::LayerToMask("Plant");
    if (engine::GameObject* child = gameObject().FindChild("Point")) point = &child->transform();
}

void Collector::Update() {
    SellAround();
    float radians = transform().rotation() * std::numbers::pi_v<float> / 180;
    engine::Vector3 right{std::cos(radians), std::sin(radians), 0};
    transform().SetPosition(transform().position() + right * (speed * engine::Time::deltaTime()));
    TurnAtTheEdges();
}

// The trigger is "Point", ahead of the harvester; the sale circle is around the harvester itself.
void Collector::SellAround() {
    if (!point) return;
    if (!engine::Physics2D::OverlapCircle(Flat(point->position()), radius, plantLayer)) return;
    for (engine::Collider2D* collider :
         engine::Physics2D::OverlapCircleAll(Flat(transform().position()), radius, plantLayer)) {
        if (Plant* plant = collider->GetComponent<Plant>()) plant->SellAsync();
    }
}

// A half turn faces it the other way; the view is 2D, so it turns about the view axis.
void Collector::TurnAtTheEdges() {
    engine::Vector3 at = transform().position();
    if (at.x < -fieldEdge) {
        transform().SetLocalRotation(0);
    } else if (at.x > fieldEdge) {
        transform().SetLocalRotation(180);
    } else {
        return;
    }
    transform().SetPosition({at.x, engine::Random::Shared().Range(-fieldEdge, fieldEdge), 0});
}
