#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

// The small mark on the coin bar that tells the player the game is buying levels by itself: shown exactly
// while the automation manager says it is buying, hidden while there is none. Asks every frame.
class AutomationMark : public engine::Component {
public:
    // Designer fields.
    engine::GameObject* mark = nullptr;

protected:
    void Update() override;
};
