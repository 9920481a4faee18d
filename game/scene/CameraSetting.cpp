#include "game/scene/CameraSetting.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Log.h"

void CameraSetting::Awake() {
    for (engine::Transform* target : targets) {
        if (target) FitBackGround(*target);
    }
}

// (h / H · W / w_s, h / h_s, 1): h the view's height in world units, (W, H) the safe area in pixels, (w_s,
// h_s) the sprite's size in world units.
void CameraSetting::FitBackGround(engine::Transform& target) {
    const engine::Camera* camera = engine::Camera::main();
    const auto* renderer = target.gameObject().GetComponent<engine::SpriteRenderer>();
    if (!camera || !renderer || !renderer->sprite) {
        engine::Log::Warning("CameraSetting cannot fit " + target.gameObject().name() +
                             ": it needs a main camera and a sprite");
        return;
    }
    const float viewHeight = 2 * camera->orthographicSize;
    const engine::ScreenRect safeArea = engine::Screen::safeArea();
    const engine::Vector2 sprite = renderer->sprite->size();
    target.SetLocalScale(
        {viewHeight / safeArea.height * safeArea.width / sprite.x, viewHeight / sprite.y, 1});
}
