#pragma once

#include "engine/core/Component.h"

// Saves when the application quits, pauses or loses focus, so that leaving the game never loses progress.
class SaveOnQuit : public engine::Component {
protected:
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};
