#pragma once

#include "engine/core/Component.h"
#include "game/progress/FlagCount.h"

namespace engine {
class Image;
}

// Brightens an image once a flag threshold is reached, each time its object is enabled; it never darkens it.
class SlotSwitcher : public engine::Component {
public:
    FlagCount flag;
    engine::Image* target = nullptr;  // may be absent

protected:
    void OnEnable() override;
};
