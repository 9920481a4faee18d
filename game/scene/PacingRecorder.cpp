#include "game/scene/PacingRecorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"

// Runs after the game manager's start, which has loaded the save: what was bought and unlocked before this
// run is not part of its pacing.
void PacingRecorder::Start() {
    GameManager* manager = GameManager::instance();
    if (!record || !manager) return;
    for (Store* store : manager->Stores()) {
        // The price boost's level follows the ad, it is never bought.
        if (store == manager->allAdMod || record->bought.contains(store->id)) continue;
        unbought.emplace_back(store, store->Level());
    }
    locked = manager->coins;
    RecordUnlocks(engine::Time::time());
}

void PacingRecorder::Update() {
    if (!record) return;
    double now = engine::Time::time();
    RecordPurchases(now);
    RecordUnlocks(now);
}

void PacingRecorder::RecordPurchases(double now) {
    std::erase_if(unbought, [this, now](const auto& watched) {
        if (watched.first->Level() <= watched.second) return false;
        record->RecordFirstPurchase(watched.first->id, now);
        return true;
    });
}

void PacingRecorder::RecordUnlocks(double now) {
    std::erase_if(locked, [this, now](Coin* coin) {
        if (!coin->unlock) return false;
        record->RecordUnlock(coin->type, now);
        return true;
    });
}
