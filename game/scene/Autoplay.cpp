#include "game/scene/Autoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/crops/Plant.h"

void Autoplay::Update() {
    MoveFinger();
    if (!buys) return;
    untilPurchase -= engine::Time::deltaTime();
    if (untilPurchase > 0) return;
    untilPurchase = buyInterval;
    BuyCheapestStore();
}

// The finger rests on a plant picked at random for a few frames, then moves to another one. Like a player it
// only touches plants that it can see: one under a button or panel is left for the next pick, so that the
// finger never presses the interface.
void Autoplay::MoveFinger() {
    GameManager* manager = GameManager::instance();
    engine::Camera* camera = engine::Camera::main();
    if (!manager || !manager->dropsParent || !camera) return;
    if (--untilMove <= 0) {
        untilMove = touchFrames;
        engine::GameObject& field = *manager->dropsParent;
        if (field.childCount() == 0) return;
        engine::GameObject& plant = field.GetChild(engine::Random::Shared().Index(field.childCount()));
        engine::Vector3 screen = camera->WorldToScreenPoint(plant.transform().position());
        finger = {screen.x, screen.y};
    }
    if (engine::Interface::IsOverElement(finger)) {
        untilMove = 0;
        return;
    }
    engine::Input::SimulateTouch(finger);
}

void Autoplay::BuyCheapestStore() {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    Store* cheapest = nullptr;
    engine::BigInteger lowest;
    for (Store* store : manager->Stores()) {
        if (store == manager->allAdMod || !store->IsAbleToLevelUp(false)) continue;
        engine::BigInteger cost = store->Cost();
        if (cheapest && cost >= lowest) continue;
        cheapest = store;
        lowest = std::move(cost);
    }
    if (cheapest) cheapest->IsAbleToLevelUp(true);
}
