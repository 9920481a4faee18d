#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "game/crops/ModStore.h"
#include "game/progress/FlagCount.h"

// Harvesting by touch: while the player touches the field, every plant within the touch radius around the
// first touch is asked to sell itself, every frame. A touch over the interface harvests nothing. The radius
// grows with the modifier stores that target "TouchRadius".
class PlayerController : public engine::Component {
public:
    // The live touch; none between scenes.
    static PlayerController* instance();

    float defaultRadius = 1;  // the base of AddRatio radius modifiers
    FlagCount restoreFlag;    // once reached, radius stores take their best level back at start-up
    engine::LayerMask plantLayer;
    std::vector<ModStore*> radiusMods;
    engine::Vector2 pos;  // world position of the latest harvesting touch

    float DefaultRadius() const { return defaultRadius; }
    void AddRadiusMod(ModStore* modStore);
    // 1 (not defaultRadius), then each store in list order: Add +v·L, AddRatio +v·L·defaultRadius,
    // Multi ×v·L at level 1 or more. Cached until a radius store's level changes.
    float Radius();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnModUpdate(std::int64_t level);

    std::optional<float> radius;
};
