#include "game/scene/CameraSetting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Log.h"

namespace {

// The view's width in world units for a view `viewHeight` high on this screen.
float ViewWidth(float viewHeight) {
    return viewHeight * static_cast<float>(engine::Screen::width()) /
           static_cast<float>(engine::Screen::height());
}

}  // namespace

void CameraSetting::Awake() {
    FitAll();
}

void CameraSetting::OnScreenChange() {
    FitAll();
}

void CameraSetting::FitAll() {
    FitCamera();
    for (engine::Transform* target : targets) {
        if (target) FitBackGround(*target);
    }
}

// The half width times the screen's height is taken first, so that a screen of the designer's shape (the 18
// x 32 units of the field's width and the view's height on 1080 x 1920) gives the designer's size exactly,
// with no rounding to grow it.
void CameraSetting::FitCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Warning("CameraSetting on " + gameObject().name() + " finds no main camera to fit");
        return;
    }
    const float forTheWidth = fieldHalfSize.x * static_cast<float>(engine::Screen::height()) /
                              static_cast<float>(engine::Screen::width());
    camera->orthographicSize = std::max({orthographicSize, fieldHalfSize.y, forTheWidth});
}

// One scale for both sides, the larger of the two that fill the view's width and height: the picture covers
// the whole view, its furrows never stretched out of shape, and what lies beyond the view is cut off.
void CameraSetting::FitBackGround(engine::Transform& target) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* renderer = target.gameObject().GetComponent<engine::SpriteRenderer>();
    if (!camera || !renderer || !renderer->sprite) {
        engine::Log::Warning("CameraSetting cannot fit " + target.gameObject().name() +
                             ": it needs a main camera and a sprite");
        return;
    }
    const float viewHeight = 2 * camera->orthographicSize;
    const engine::Vector2 sprite = renderer->sprite->size();
    const float scale = std::max(ViewWidth(viewHeight) / sprite.x, viewHeight / sprite.y);
    target.SetLocalScale({scale, scale, 1});
}
