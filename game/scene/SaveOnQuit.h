#pragma once

#include "engine/core/Component.h"

// Saves when the application quits, pauses or loses focus, so that leaving the game never loses progress. At
// the quit it also counts the plants still on the field, before the scene goes, for the run's report.
class SaveOnQuit : public engine::Component {
protected:
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};
