#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveMessages.h"

// Tells the player on screen what the save manager could only log: a save set aside because it could not be
// read, a backup taken in its place, saves that keep failing. Each is a message popup that waits until no
// popup is shown; a problem found while the game loads also waits until the loading frame is over (the
// offline reward comes first).
class SaveProblemNotice : public engine::Component {
public:
    // Designer fields.
    engine::Template messagePanel;  // the message popup
    SaveMessages messages;

    void OnProblem(SaveManager::Problem problem);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    const std::string& TextOf(SaveManager::Problem problem) const;
    void Show(SaveManager::Problem problem);

    SaveManager* saveManager = nullptr;
    std::vector<SaveManager::Problem> waiting;  // found at load, told once the screen is free
    bool loadingFrameOver = false;
};
