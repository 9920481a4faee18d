#include "game/crops/Plant.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "game/core/Delays.h"
#include "game/crops/CropField.h"
#include "game/crops/DropData.h"
#include "game/crops/FieldStatistics.h"
#include "game/progress/AutomationManager.h"
#include "game/sound/AudioManager.h"

using engine::Random;
using engine::Vector2;
using engine::Vector3;
using Extensions::Extension;

namespace {

constexpr float dropInterval = 0.1f;  // seconds between the plants of one drop
constexpr float giantProtection = 0.5f;
constexpr float pullStrength = 30;
constexpr int framesBetweenPulls = 10;

float Draw(float low, float high) {
    return Random::Shared().Range(low, high);
}

// Long crops keep their fitted polygon while the field is calm; the others round off into capsules.
bool KeepsPolygon(const DropData& data) {
    return data.def.id == "Carrot" || data.def.id == "WhiteRadish";
}

}  // namespace

void Plant::Create(DropData& data, float amount, float giant) {
    if (!(amount > 0)) return;  // also ends on a value that is not a number
    if (amount < 1 && Random::Shared().Value() >= amount) return;
    CropField* field = CropField::Current();
    engine::GameObject* object = field ? field->NewPlantObject() : nullptr;
    if (!object) return;
    object->transform().SetPosition({Draw(-8, 7.2f), Draw(-14, 13), 0});
    Plant* plant = object->GetComponent<Plant>();
    if (!plant) return;
    plant->SetUp(data, Random::Shared().Value() <= giant);
    field->PlantAdded();
    ++FieldStatistics::Current().plantsCreated;
    // The rest of the drop follows a tenth of a second later; a drop of one plant has no rest to wait for.
    if (!(amount - 1 > 0)) return;
    Extension::DelaySecond(*plant, dropInterval, [&data, amount, giant] { Create(data, amount - 1, giant); });
}

void Plant::SetUp(DropData& data, bool giant) {
    StartRoutine([this](engine::CancellationToken token) { return Follow(token); });
    rigidbody = GetComponent<engine::Rigidbody2D>();
    Data = &data;
    ShowRandomSprite(data);
    auto& polygon = gameObject().AddComponent<engine::PolygonCollider2D>();
    StartRoutine([this, &polygon](engine::CancellationToken token) { return SetCC(&polygon, token); });
    if (rigidbody) rigidbody->AddForce({Draw(-300, 300), Draw(-300, 300)});
    Extension::DelaySecond(*this, 0.2f, [this] {
        if (rigidbody) rigidbody->AddTorque(Draw(-100, 100));
    });
    transform().SetLocalRotation(Draw(0, 360));
    transform().SetLocalScale({0, 0, 0});
    isGiant = giant;
    float size = giant ? Draw(1.2f, 1.5f) * 3 : Draw(1, 2);
    DrawAtLeastMinimumWidth(size);
    engine::Tween::Scale(gameObject(), {size, size, size}, 0.2f);
    protect = true;
    if (giant) {
        Extension::DelaySecond(*this, giantProtection, [this] { protect = false; });
    } else {
        protect = false;
    }
}

void Plant::ShowRandomSprite(DropData& data) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    CropField* field = CropField::Current();
    engine::SpriteLibrary* pictures = field ? field->Pictures() : nullptr;
    if (!renderer || !pictures) return;
    renderer->sprite = pictures->Get(Extension::GetRandom(data.def.sprites));
}

// The picture grows about its centre, where its collider is, so a touch anywhere on what is drawn sells the
// plant as long as half the drawn diagonal stays within the touch radius (0.9 units for a carrot drawn 0.8
// wide and 1.6 long).
void Plant::DrawAtLeastMinimumWidth(float size) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    const float width = renderer->sprite ? renderer->sprite->size().x * size : 0;
    renderer->drawnScale = width > 0 && width < minimumDrawnWidth ? minimumDrawnWidth / width : 1;
}

// Decides the plant's final collider: a capsule that spans the fitted polygon, a second later unless the
// black hole is open, never for the long crops while it is closed.
engine::Routine Plant::SetCC(engine::PolygonCollider2D* polygon, engine::CancellationToken token) {
    if (!AutomationManager::BlackHoleOpen()) {
        if (KeepsPolygon(*Data)) co_return;
        co_await engine::WaitSeconds(1, token);
    }
    float width = 0;
    float height = 0;
    for (Vector2 point : polygon->points()) {
        width = std::max(width, 2 * std::abs(point.x));
        height = std::max(height, 2 * std::abs(point.y));
    }
    auto& capsule = gameObject().AddComponent<engine::CapsuleCollider2D>();
    if (width > height) capsule.direction = engine::CapsuleDirection2D::Horizontal;
    capsule.size = {0.9f * width, 0.9f * height};
    engine::Destroy(*polygon);
}

// The black hole's pull: a push towards the centre about every ten frames while it is open, one pull per
// plant, for as long as the plant lives.
engine::Routine Plant::Follow(engine::CancellationToken token) {
    while (true) {
        co_await engine::WaitUntil([] { return AutomationManager::BlackHoleOpen(); }, token);
        co_await engine::NextPhysicsStep(token);
        if (rigidbody) rigidbody->AddForce((Vector2{0, 0} - rigidbody->position()) * pullStrength);
        co_await engine::WaitFrames(framesBetweenPulls, token);
    }
}

void Plant::SellAsync() {
    if (protect) return;
    if (selling) {
        ++FieldStatistics::Current().salesTurnedAway;
        return;
    }
    selling = true;
    ++FieldStatistics::Current().salesUnderWay;
    AudioManager::Play(AudioManager::harvestSound);
    Sell().Forget();
}

// If the sale fails the plant stays on the field; only a completed sale removes it.
engine::Task<> Plant::Sell() {
    engine::Handle<engine::GameObject> object = gameObject().GetHandle();
    co_await Data->Sell(object, isGiant);
    --FieldStatistics::Current().salesUnderWay;
    if (engine::GameObject* alive = object.Get()) engine::Destroy(*alive);
}

void Plant::Awake() {
    FieldStatistics& statistics = FieldStatistics::Current();
    statistics.mostLivePlants = std::max(statistics.mostLivePlants, ++statistics.livePlants);
}

void Plant::OnDestroy() {
    --FieldStatistics::Current().livePlants;
}
