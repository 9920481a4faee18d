#pragma once

#include "engine/core/Component.h"

class SaveManager;

// The game scene's side of the statistics: it counts the game time the scene runs (not the time away, not
// the curtain of an ascension), samples the rise of the coins each second, and follows the save manager: a
// new game, an import, a load and each save, when it writes stats.json beside data.json.
class StatisticsKeeper : public engine::Component {
public:
    SaveManager* saveManager = nullptr;  // set before Awake

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Loaded();
    void NewGame();
    void Imported();
    void Saving();
};
