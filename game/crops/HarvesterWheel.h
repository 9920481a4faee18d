#pragma once

#include "engine/core/Component.h"

// The harvester's picture: a wheel that turns as the harvester travels, as if it rolled on the soil,
// clockwise going right and back going left, whichever way the harvester faces. It only reads where it is, so
// the harvester's path and sales do not depend on it. It sits on a child at the harvester's centre.
class HarvesterWheel : public engine::Component {
public:
    float rollingRadius = 1.5f;  // world units: the radius the wheel is drawn with, set by the scene

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSpin();

    float lastX = 0;  // world x at the previous frame
    float spin = 0;   // degrees counter-clockwise in the world, within [-180, 180]
};
