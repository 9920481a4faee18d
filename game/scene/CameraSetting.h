#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

// Scales the field's background pictures so that they fill the camera's view for the device's safe area: the
// view's height, and the width that the safe area's aspect ratio gives that height. Once, at creation; later
// changes of orientation or safe area are not followed.
class CameraSetting : public engine::Component {
public:
    std::vector<engine::Transform*> targets;  // designer-set: scene nodes that each carry a sprite renderer

    void FitBackGround(engine::Transform& target);

protected:
    void Awake() override;
};
