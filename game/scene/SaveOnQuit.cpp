/*
 * Quitting only copies the count of live plants into the statistics; unloading a scene invokes the
 * save.
 */
#include "game/scene/SaveOnQuit.h"

#include "game/core/GameManager.h"
#include "game/crops/FieldStatistics.h"

void SaveOnQuit::OnApplicationQuit() {
    FieldStatistics& statistics = FieldStatistics::Current();
    statistics.livePlantsAtQuit = statistics.livePlants;
}

void SaveOnQuit::OnSceneUnloading() {
    GameManager::Save().Invoke();
}
