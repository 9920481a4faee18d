#pragma once

#include "engine/core/Component.h"

// Sits on the achievement screen: each time the screen is shown, the achievement badge is refreshed.
class AchievementManager : public engine::Component {
protected:
    void OnEnable() override;
};
