#include "game/crops/HarvesterWheel.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace {

constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;

}  // namespace

void HarvesterWheel::Awake() {
    lastX = transform().position().x;
}

// The harvester travels along x only; its jump to a new line at a turn keeps x, so it turns nothing. The spin
// is kept within a half turn either way, so that it stays exact over a long run.
void HarvesterWheel::Update() {
    const float x = transform().position().x;
    spin = std::remainder(spin - (x - lastX) / rollingRadius * degreesPerRadian, 360.0f);
    lastX = x;
    ShowSpin();
}

// The harvester's half turn at an edge would flip the picture; the wheel's own rotation takes it back out.
void HarvesterWheel::ShowSpin() {
    const engine::Transform* parent = transform().parent();
    transform().SetLocalRotation(spin - (parent ? parent->rotation() : 0));
}
