#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"

// The harvester: it sweeps from side to side across the field, each time on a new random line, and sells the
// plants around it whenever plants come near its child "Point".
class Collector : public engine::Component {
public:
    float radius = 1.5f;                 // the sale circle
    float speed = 4;                     // world units per second
    engine::Transform* point = nullptr;  // the child "Point"
    engine::LayerMask plantLayer;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SellAround();
    void TurnAtTheEdges();
};
