#include "game/scene/SaveOnQuit.h"

#include "game/core/GameManager.h"
#include "game/crops/FieldStatistics.h"

void SaveOnQuit::OnApplicationQuit() {
    FieldStatistics& statistics = FieldStatistics::Current();
    statistics.livePlantsAtQuit = statistics.livePlants;
    GameManager::Save().Invoke();
}

void SaveOnQuit::OnSceneUnloading() {
    GameManager::Save().Invoke();
}

void SaveOnQuit::OnApplicationPause(bool paused) {
    if (paused) GameManager::Save().Invoke();
}

void SaveOnQuit::OnApplicationFocus(bool focused) {
    if (!focused) GameManager::Save().Invoke();
}
