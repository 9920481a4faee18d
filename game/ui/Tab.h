#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class Flag;

// One button of the screen-tab bar: it opens a whole screen inside the store panel. It stays dark and refuses
// presses until its unlock flag reaches a threshold; judged by the flag's all-time score when
// `isMaintainUnlock` is set, so that an ascension does not lock it again. A refused press tells how the tab
// opens, and a locked tab's own background is dimmed too, so that an open tab stands out from the start.
class Tab : public engine::Component {
public:
    // Designer fields.
    engine::GameObject* shopType = nullptr;  // the screen this tab opens
    std::string unlockFlagID;
    std::int32_t unlockFlagScore = 0;
    bool isMaintainUnlock = false;
    std::string lockedNotice;  // told when a locked tab is pressed: how it opens; empty: nothing is told
    engine::GameObject* ShopType() const { return shopType; }

    engine::GameObject* shopPanel = nullptr;  // the store panel, found when the game has loaded
    engine::Image* icon = nullptr;            // the child "Image"
    engine::Image* background = nullptr;      // the tab's own image

    // The flag's all-time score has reached the threshold, whatever `isMaintainUnlock` says.
    bool IsUnlocked() const;
    // Bound to the tab's button.
    void OnClick();
    // Told by the UI manager with the selected tab; none when the panel closed.
    void OnUpdateTab(Tab* current);
    void UpdateFlag(const engine::BigInteger& score);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Presses and selection colours follow the current score, or the all-time one with `isMaintainUnlock`.
    bool IsUsable() const;
    void Paint(engine::Color color);
    void PaintLocked(bool locked);
    void OnGameLoaded();
    void WatchUnlockFlag();
    void RefreshShop();

    std::shared_ptr<Flag> watchedFlag;  // the unlock flag while the tab listens to it
};
