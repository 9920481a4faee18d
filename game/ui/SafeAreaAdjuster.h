#pragma once

#include "engine/core/Component.h"

// Fits the interface panel it sits on to the device's safe area, the part of the screen that no notch or
// rounded corner hides: its anchors become the safe area's share of the screen. At creation and again
// whenever the screen changes (a rotation, a resized window).
class SafeAreaAdjuster : public engine::Component {
protected:
    void Awake() override;
    void OnScreenChange() override;

private:
    void Fit();
};
