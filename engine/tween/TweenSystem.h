#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

// Steps the running tweens once a frame, after the frame waits and routines, by the scaled frame time. A
// tween started during a step (from a completion callback) takes its first step in the next frame. The game
// goes through Tween; this is the bookkeeping behind it, found by id.
class TweenSystem : public System {
public:
    enum class Property { LocalScale, LocalPosition, LocalPositionY };

    // Returns the new tween's id, never 0. For LocalPositionY only `to.y` counts.
    std::uint64_t Start(GameObject& target, Property property, Vector3 to, float duration, Ease ease);
    // Both do nothing for a tween that has ended.
    void SetOnComplete(std::uint64_t id, std::function<void()> callback);
    void Kill(std::uint64_t id);
    void KillAll(const GameObject& target);

    void LateFrame(float deltaTime) override;
    void OnSceneCleared() override;

private:
    struct Running {
        std::uint64_t id = 0;
        Handle<GameObject> target;
        Property property = Property::LocalScale;
        Vector3 to;
        float duration = 0;
        Ease ease = Ease::OutQuad;
        std::function<void()> onComplete;
        Vector3 from;
        double elapsed = 0;
        bool started = false;
        bool ended = false;  // completed or killed; removed after the step
    };

    Running* Find(std::uint64_t id);
    void Step(Running& tween, float deltaTime);

    std::vector<Running> running;
    // Started since the last step. Kept apart so that callbacks starting tweens mid-step never move
    // `running`.
    std::vector<Running> starting;
    std::uint64_t lastId = 0;
};

}  // namespace engine
