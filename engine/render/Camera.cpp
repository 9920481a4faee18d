/*
 * Keeps a list of cameras for each engine context and converts between screen pixels and world
 * points. A camera joins the list when constructed and leaves it when destroyed, and main searches
 * it afresh on each call. Both conversions measure from the screen's centre with one scale for x
 * and y, so each undoes the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
// Every camera of one engine alive, in creation order. Main loop only, like the scene that owns them.
struct CameraList {
    std::vector<Camera*> cameras;
};

std::vector<Camera*>& Cameras() {
    return EngineContext::Current().Get<CameraList>().cameras;
}
}  // namespace

// The list is remembered so that the destructor leaves the one it joined, whichever context is
// current then.
Camera::Camera() : registry(&Cameras()) {
    registry->push_back(this);
}

Camera::~Camera() {
    std::erase(*registry, this);
}

Camera* Camera::main() {
    const auto& cameras = Cameras();
    auto found = std::find_if(cameras.begin(), cameras.end(),
                              [](const Camera* camera) { return camera->isActiveAndEnabled(); });
    return found == cameras.end() ? nullptr : *found;
}

float Camera::WorldUnitsPerPixel() const {
    // Size 5 on a screen 1000 pixels high gives 0.01 units per pixel.
    return 2 * orthographicSize / static_cast<float>(Screen::height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPixels) const {
    const Vector3 centre = transform().position();
    const float unitsPerPixel = WorldUnitsPerPixel();
    return {centre.x + (screenPixels.x - Screen::width() / 2.0f) * unitsPerPixel,
            centre.y + (screenPixels.y - Screen::height() / 2.0f) * unitsPerPixel, 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = transform().position();
    const float unitsPerPixel = WorldUnitsPerPixel();
    // With an orthographic size of zero, each point maps to the centre instead of dividing by
    // zero.
    if (unitsPerPixel == 0) return {Screen::width() / 2.0f, Screen::height() / 2.0f, 0};
    return {Screen::width() / 2.0f + (world.x - centre.x) / unitsPerPixel,
            Screen::height() / 2.0f + (world.y - centre.y) / unitsPerPixel, 0};
}

}  // namespace engine
