#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// An orthographic view of the field, centred on its object's position and looking down the z axis. It shows
// `orthographicSize` world units above and below its centre, and as far left and right as the screen's
// aspect allows. Screen points are in pixels with the origin at the bottom left (see Screen); the camera's
// rotation and scale play no part.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;

    // The first camera, in creation order, that is active and enabled; nullptr when there is none.
    static Camera* main();

    // The world point under a screen point, on the field's plane (z = 0); the screen point's z is ignored.
    Vector3 ScreenToWorldPoint(Vector3 screenPixels) const;
    // The screen point, in pixels, that shows a world point; z is 0.
    Vector3 WorldToScreenPoint(Vector3 world) const;

private:
    float WorldUnitsPerPixel() const;

    std::vector<Camera*>* registry;  // its engine's, where it leaves itself at its end
};

}  // namespace engine
