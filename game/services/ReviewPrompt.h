#pragma once

#include "engine/core/Component.h"
#include "game/services/AdOverlay.h"

namespace engine {
class Scene;
}

// The local review prompt of the window, standing in for the store's review dialog: a popup-like panel with
// "Rate the game" and two buttons, "Rate" and "Not now", over a shade that holds back the game's touches.
// Either button logs the answer and closes the prompt; there is no store to send a rating to.
class ReviewPrompt : public engine::Component {
public:
    static constexpr int sortingOrder = AdOverlay::sortingOrder - 1;  // an ad on screen stays in front

    // Opens the prompt in `scene`, unless one is open there already.
    static void Open(engine::Scene& scene);

private:
    void Rate();
    void NotNow();
};
