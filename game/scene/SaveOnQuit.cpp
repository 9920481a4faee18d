#include "game/scene/SaveOnQuit.h"

#include "game/core/GameManager.h"

void SaveOnQuit::OnApplicationQuit() {
    GameManager::Save.Invoke();
}

void SaveOnQuit::OnApplicationPause(bool paused) {
    if (paused) GameManager::Save.Invoke();
}

void SaveOnQuit::OnApplicationFocus(bool focused) {
    if (!focused) GameManager::Save.Invoke();
}
