#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The countdown of the price boost, as hours:minutes:seconds, and the button that offers more boost time,
// shown while less than 24 hours are left. With no boost the text is empty and the button stays as it was.
// Reads the remaining time every frame.
class PriceAdTimeDisplay : public engine::Component {
public:
    // Designer fields.
    engine::Text* time = nullptr;
    engine::GameObject* button = nullptr;

    // "01:02:05" for 3725.9 s; hours are not capped. Empty for 0 or less.
    static std::string CountdownText(float remaining);

protected:
    void Update() override;
};
