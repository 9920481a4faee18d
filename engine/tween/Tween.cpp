/*
 * Forwards each call to the TweenSystem of the current engine and keeps nothing but the id that
 * Start returned. The static functions need a current engine, while calls on a handle first check
 * for an id of 0 and for a live engine, so an empty or leftover handle does nothing.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

TweenSystem& Tweens() {
    return Engine::Current().GetSystem<TweenSystem>();
}

}  // namespace

Tween Tween::Scale(GameObject& target, Vector3 to, float duration, Ease ease) {
    return Tween(Tweens().Start(target, TweenSystem::Property::LocalScale, to, duration, ease));
}

Tween Tween::LocalMove(GameObject& target, Vector3 to, float duration, Ease ease) {
    return Tween(Tweens().Start(target, TweenSystem::Property::LocalPosition, to, duration, ease));
}

Tween Tween::LocalMoveY(GameObject& target, float y, float duration, Ease ease) {
    // The zeros for x and z are placeholders: Write takes only y for this property.
    return Tween(Tweens().Start(target, TweenSystem::Property::LocalPositionY, {0, y, 0}, duration, ease));
}

void Tween::KillAll(GameObject& target) {
    Tweens().KillAll(target);
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // A handle kept past the engine has nothing left to reach.
    if (id != 0 && Engine::Exists()) Tweens().SetOnComplete(id, std::move(callback));
    return *this;
}

void Tween::Kill() const {
    if (id != 0 && Engine::Exists()) Tweens().Kill(id);
}

}  // namespace engine
