#include "game/ui/SaveProblemNotice.h"

#include "engine/services/Log.h"
#include "game/core/Screens.h"
#include "game/ui/PopupWindow.h"

void SaveProblemNotice::Awake() {
    saveManager = SaveManager::instance();
    if (!saveManager) {
        engine::Log::Warning("There is no save manager: save problems are only logged");
        return;
    }
    saveManager->OnProblem.Add(engine::Callback<SaveManager::Problem>(this, &SaveProblemNotice::OnProblem));
}

void SaveProblemNotice::OnDestroy() {
    if (saveManager)
        saveManager->OnProblem.Remove(
            engine::Callback<SaveManager::Problem>(this, &SaveProblemNotice::OnProblem));
}

void SaveProblemNotice::OnProblem(SaveManager::Problem problem) {
    // A message popup replaces whatever popup is open, so this case does not wait for the player
    // to close one.
    if (problem == SaveManager::Problem::SavesFailing && loadingFrameOver) {
        Show(problem);
        return;
    }
    waiting.push_back(problem);
}

// The first update comes after the start routine that loads the save, so whatever the load set up (the
// offline popup) is on screen or waiting by then.
void SaveProblemNotice::Update() {
    loadingFrameOver = true;
    for (SaveManager::Problem problem : waiting) Show(problem);
    waiting.clear();
}

// A notice waits like every popup nobody asked for: the player may be reading another.
void SaveProblemNotice::Show(SaveManager::Problem problem) {
    if (!messagePanel.IsSet()) {
        engine::Log::Warning("There is no message popup to tell the player: " + TextOf(problem));
        return;
    }
    Screens::Current().OpenWhenFree(
        this, [this, problem] { PopupWindow::CreateWithMainText(messagePanel, TextOf(problem)); });
}

const std::string& SaveProblemNotice::TextOf(SaveManager::Problem problem) const {
    switch (problem) {
        case SaveManager::Problem::SetAside:
            return messages.corruptSaveSetAside;
        case SaveManager::Problem::BackupRestored:
            return messages.backupRestored;
        case SaveManager::Problem::SavesFailing:
            break;
    }
    return messages.savesFailing;
}
