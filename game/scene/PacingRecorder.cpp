#include "game/scene/PacingRecorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/OfflineManager.h"

namespace {

bool IsUnlocker(const Store& store) {
    return store.def.id.find("Unlock") != std::string::npos;
}

// The currency whose unlock flag the unlocker is; else the one it is bought with.
CoinType UnlockedBy(const Store& unlocker) {
    for (const Coin* coin : GameManager::instance()->coins) {
        if (coin->def.unlockFlagID == unlocker.def.id) return coin->Type();
    }
    return unlocker.def.coinType;
}

}  // namespace

// Runs after the game manager's start, which has loaded the save: what was bought and unlocked before this
// run is not part of its pacing, nor are the currencies unlocked at the start among its milestones.
void PacingRecorder::Start() {
    GameManager* manager = GameManager::instance();
    if (!record || !manager) return;
    for (Store* store : manager->Stores()) {
        if (IsUnlocker(*store) && store->Level() < store->def.maxLevel) unlockers.push_back(store);
        // The price boost's level follows the ad, it is never bought.
        if (store == manager->allAdMod || record->bought.contains(store->def.id)) continue;
        unbought.emplace_back(store, store->Level());
    }
    locked = manager->coins;
    RecordUnlocks(engine::Time::time(), false);
}

void PacingRecorder::Update() {
    if (!record) return;
    double now = engine::Time::time();
    RecordPurchases(now);
    RecordUnlocks(now, true);
    RecordUnlockers(now);
    RecordAbsences(now);
    RecordAscensions(now);
}

void PacingRecorder::RecordPurchases(double now) {
    std::erase_if(unbought, [this, now](const auto& watched) {
        if (watched.first->Level() <= watched.second) return false;
        record->RecordFirstPurchase(watched.first->def.id, now);
        return true;
    });
}

void PacingRecorder::RecordUnlocks(double now, bool milestones) {
    std::erase_if(locked, [this, now, milestones](Coin* coin) {
        if (!coin->unlock) return false;
        record->RecordUnlock(coin->Type(), now);
        if (milestones)
            record->milestones.push_back({now, PacingRecord::Milestone::Event::Unlock, coin->Type(), {}});
        return true;
    });
}

void PacingRecorder::RecordUnlockers(double now) {
    std::erase_if(unlockers, [this, now](Store* store) {
        if (store->Level() < store->def.maxLevel) return false;
        record->milestones.push_back({now, PacingRecord::Milestone::Event::Unlocker, UnlockedBy(*store), {}});
        return true;
    });
}

void PacingRecorder::RecordAbsences(double now) {
    const OfflineManager* offline = OfflineManager::instance();
    if (!offline) return;
    for (; absencesSeen < offline->paidAbsences.size(); ++absencesSeen) {
        const OfflineManager::PaidAbsence& paid = offline->paidAbsences[absencesSeen];
        record->absences.push_back({now, paid.seconds, paid.capped, paid.boosted, paid.effective, paid.paid});
    }
}

void PacingRecorder::RecordAscensions(double now) {
    const AscensionManager* ascension = AscensionManager::instance();
    if (!ascension) return;
    for (; ascensionsSeen < ascension->started.size(); ++ascensionsSeen) {
        const AscensionManager::Started& started = ascension->started[ascensionsSeen];
        record->milestones.push_back(
            {now, PacingRecord::Milestone::Event::Ascension, started.coin, started.reward});
    }
}
