#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class AchievementCreator;

// The "Claim all" button of the achievement screen: one tap claims every tier the list offers and pays what
// claiming them one by one would. White while some row offers a claim, grey otherwise.
class AchievementClaimAll : public engine::Component {
public:
    AchievementCreator* list = nullptr;  // designer-set: the list whose rows it claims
    engine::Image* button = nullptr;     // its own image, found at creation

    // Bound to the button: claims, refreshes the badge and plays the claim sound; the refusal sound when
    // nothing can be claimed.
    void OnClick();

protected:
    void Awake() override;
    void Update() override;
};
