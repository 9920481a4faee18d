#pragma once

#include "engine/core/Component.h"

// Saves when the scene is replaced (an ascension reloads it), so that the sales that ended since the last
// save are in the save the new scene reads; leaving the application saves through the offline manager. At
// the quit it also counts the plants still on the field, before the scene goes, for the run's report.
class SaveOnQuit : public engine::Component {
protected:
    void OnApplicationQuit() override;
    void OnSceneUnloading() override;
};
