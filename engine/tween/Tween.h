#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

// An animation of one local transform property of a scene object over scaled game time: time scale 0 holds
// it, 2 runs it twice as fast. It starts from the property's value at its first step; on its last step it
// sets exactly the end value, then calls its completion callback once. A duration of 0 or less completes at
// the next step. A tween dies with its object, without its callback. Several tweens on one property all run,
// the one started last writing last.
//
// A Tween is a small handle: it can be kept, copied and called after its tween has ended, and then does
// nothing. Main loop only.
class Tween {
public:
    Tween() = default;  // refers to no tween

    static Tween Scale(GameObject& target, Vector3 to, float duration, Ease ease = Ease::OutQuad);
    static Tween LocalMove(GameObject& target, Vector3 to, float duration, Ease ease = Ease::OutQuad);
    // Moves only the local vertical position, so x and z stay free for anything else that moves the object.
    static Tween LocalMoveY(GameObject& target, float y, float duration, Ease ease = Ease::OutQuad);
    // Stops every tween on `target` where it is, without their callbacks.
    static void KillAll(GameObject& target);

    // Sets the callback to run once when the tween completes, replacing an earlier one. Returns this handle,
    // so that it chains onto the call that started the tween.
    Tween OnComplete(std::function<void()> callback) const;
    // Stops the tween where it is, without its callback.
    void Kill() const;

private:
    explicit Tween(std::uint64_t id) : id(id) {}

    std::uint64_t id = 0;
};

}  // namespace engine
