#pragma once

#include "engine/core/Component.h"

// Fits the interface panel it sits on to the device's safe area, the part of the screen that no notch or
// rounded corner hides: its anchors become the safe area's share of the screen. Once, at creation; later
// changes of orientation or safe area are not followed.
class SafeAreaAdjuster : public engine::Component {
protected:
    void Awake() override;
};
