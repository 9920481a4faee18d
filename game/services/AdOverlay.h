#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SimulatedAdNetwork;
class Text;
}  // namespace engine

// The rewarded ad as the player sees it: while the simulated network shows an ad, a canvas of its own in
// front of every other (popups and the curtain included) with a dark shade over the whole screen that takes
// every touch, the ad's name, the seconds left until the reward and a close button. Closing it early closes
// the ad through the network, which then pays nothing. The overlay is made when an ad comes on screen and
// removed when it is gone; it goes with the scene.
class AdOverlay : public engine::Component {
public:
    static constexpr int sortingOrder = 32767;  // above every canvas of the layout

    // Designer field.
    engine::SimulatedAdNetwork* network = nullptr;  // none: no overlay

    // "Reward in 12 s": the whole seconds left, rounded up.
    static std::string CountdownText(double secondsLeft);

protected:
    void Update() override;

private:
    void Open();
    void Close();
    void CloseAd();  // the player's early close: no reward

    engine::GameObject* panel = nullptr;
    engine::Text* countdown = nullptr;
};
