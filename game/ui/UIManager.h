#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The owner of the head-up display. So far it only holds the store panel, the sliding panel in which the
// shop screens appear, so that popups can hide it while they are open; the panel's animations, the shared
// labels and the daily button come with the screens.
class UIManager : public engine::Component {
public:
    // The live UI manager; none between scenes.
    static UIManager* instance();

    engine::GameObject* storePanel = nullptr;  // designer-set; popups hide and re-show it
    engine::GameObject* StorePanel() const { return storePanel; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
