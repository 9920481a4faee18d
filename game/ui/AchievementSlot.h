#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Achievement;

// One row of the achievement list: icon, title, progress toward the current tier, the reward and a claim
// button. An achievement not started yet shows as unknown ("???"). The row refreshes when it is shown again,
// when its achievement unlocks and after a claim; it does not follow the flag while it is visible.
class AchievementSlot : public engine::Component {
public:
    Achievement* achievement = nullptr;
    Achievement* GetAchievement() const { return achievement; }

    engine::Text* costText = nullptr;  // designer-set: shows the reward
    engine::Image* icon = nullptr;     // the child "Icon"
    engine::Text* title = nullptr;     // the child "Title"
    engine::Text* description = nullptr;
    engine::Image* button = nullptr;  // the child "Button"

    void Setup(Achievement& _achievement);
    // Bound to the claim button: claims with feedback (sounds, refresh, badge).
    void Claim();
    // Claims without refresh or sound.
    bool TryClaim();
    // The row offers a claim (its button is white): the achievement is unlocked and its current tier can be
    // claimed.
    bool CanClaim() const;
    void OnUnlockUpdate();
    void ClaimUpdate();

protected:
    void OnEnable() override;
    void OnDestroy() override;
};
