#include "game/stats/StatisticsKeeper.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/core/SceneLoadManager.h"
#include "game/economy/PurchaseGate.h"
#include "game/progress/RiseRate.h"
#include "game/save/SaveManager.h"
#include "game/stats/StatisticsRun.h"

namespace {

bool SceneEnding() {
    if (PurchaseGate::Current().ascending) return true;
    const SceneLoadManager* loader = SceneLoadManager::instance();
    return loader && loader->Leaving();
}

}  // namespace

void StatisticsKeeper::Awake() {
    RiseRate::Current() = RiseRate();
    if (!saveManager) return;
    saveManager->OnLoaded.Add(engine::Callback<>(this, &StatisticsKeeper::Loaded));
    saveManager->OnNewGame.Add(engine::Callback<>(this, &StatisticsKeeper::NewGame));
    saveManager->OnImported.Add(engine::Callback<>(this, &StatisticsKeeper::Imported));
    saveManager->OnSaving.Add(engine::Callback<>(this, &StatisticsKeeper::Saving));
}

void StatisticsKeeper::OnDestroy() {
    if (!saveManager) return;
    saveManager->OnLoaded.Remove(engine::Callback<>(this, &StatisticsKeeper::Loaded));
    saveManager->OnNewGame.Remove(engine::Callback<>(this, &StatisticsKeeper::NewGame));
    saveManager->OnImported.Remove(engine::Callback<>(this, &StatisticsKeeper::Imported));
    saveManager->OnSaving.Remove(engine::Callback<>(this, &StatisticsKeeper::Saving));
}

void StatisticsKeeper::Update() {
    RiseRate::Current().Sample(static_cast<std::int64_t>(std::floor(engine::Time::time())));
    if (!SceneEnding()) StatisticsRun::Current().AddPlayed(engine::Time::deltaTime());
}

void StatisticsKeeper::Loaded() {
    StatisticsRun::Current().SaveLoaded();
}

void StatisticsKeeper::NewGame() {
    StatisticsRun::Current().NewGame();
}

void StatisticsKeeper::Imported() {
    StatisticsRun::Current().Imported();
}

void StatisticsKeeper::Saving() {
    StatisticsRun::Current().Write(saveManager->WritePath());
}
