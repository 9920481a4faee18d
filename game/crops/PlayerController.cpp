#include "game/crops/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/core/GameContext.h"
#include "game/core/SingleInstance.h"
#include "game/crops/Plant.h"

PlayerController* PlayerController::instance() {
    return InstanceSlot<PlayerController>();
}

void PlayerController::Awake() {
    if (!TakeInstance(InstanceSlot<PlayerController>(), *this)) return;
    ModTakers::Current().touchRadius = [this](ModStore& mod) { AddRadiusMod(&mod); };
    plantLayer = engine::Physics2D::LayerToMask("Plant");
}

// The radius stores belong to the run and outlive this scene.
void PlayerController::OnDestroy() {
    if (instance() == this) ModTakers::Current().touchRadius = nullptr;
    ReleaseInstance(InstanceSlot<PlayerController>(), *this);
    for (ModStore* mod : radiusMods) mod->OnLevelUpdate.Remove({this, &PlayerController::OnModUpdate});
}

void PlayerController::AddRadiusMod(ModStore* modStore) {
    // The restore comes before the subscription, so the reset at the end of this method is what
    // makes the new level count.
    if (restoreFlag.IsAchieved()) modStore->LevelRestore();
    radiusMods.push_back(modStore);
    modStore->OnLevelUpdate.Add({this, &PlayerController::OnModUpdate});
    radius.reset();
}

void PlayerController::OnModUpdate(std::int64_t) {
    radius.reset();
}

float PlayerController::Radius() {
    if (radius) return *radius;
    float value = 1;
    for (const ModStore* mod : radiusMods) {
        float level = static_cast<float>(mod->Level());
        float contribution = mod->def.valuePerLevel * level;
        switch (mod->def.calculateType) {
            case CalculateType::Add:
                value = value + contribution;
                break;
            case CalculateType::AddRatio:
                value = value + contribution * defaultRadius;
                break;
            case CalculateType::Multi:
                if (level >= 1) value = value * contribution;
                break;
        }
    }
    radius = value;
    return value;
}

// Only the first finger counts. One query serves both to ask whether any plant is there and to sell them all.
void PlayerController::Update() {
    if (engine::Input::touchCount() == 0 || engine::Interface::IsPointerOverElement()) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Vector2 touch = engine::Input::GetTouch(0).position;
    engine::Vector3 world = camera->ScreenToWorldPoint({touch.x, touch.y, 0});
    pos = {world.x, world.y};
    // A held finger finds the same plants again each frame; SellAsync turns away those already
    // being sold.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(pos, Radius(), plantLayer)) {
        if (Plant* plant = collider->GetComponent<Plant>()) plant->SellAsync();
    }
}
