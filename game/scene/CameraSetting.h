#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

// Fits the main camera and the field's background pictures to the screen, at creation and again whenever the
// screen changes (a rotation, a resized window). The camera shows the designer's view, grown only as far as
// a screen too narrow or too low for the field needs, so the whole field is in view on any screen and no
// plant lies where it can be neither seen nor touched. Each background then covers the whole view, the soil
// going on beyond the field.
class CameraSetting : public engine::Component {
public:
    std::vector<engine::Transform*> targets;  // designer-set: scene nodes that each carry a sprite renderer
    float orthographicSize = 5;  // designer-set: half the view's height in world units where the field fits
    engine::Vector2 fieldHalfSize;  // designer-set: half the field's width and height, kept wholly in view

    void FitCamera();
    void FitBackGround(engine::Transform& target);

protected:
    void Awake() override;
    void OnScreenChange() override;

private:
    void FitAll();
};
