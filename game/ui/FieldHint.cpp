#include "game/ui/FieldHint.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/RunRecords.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

void FieldHint::Awake() {
    GameManager::Loaded().Add({this, &FieldHint::OnGameLoaded});
}

// Found, not made: a crop never sold has no count yet, and looking must not add one to the save.
bool FieldHint::AnyPlantSold() {
    const FlagList& flags = PlayerData::Current().flags;
    for (const std::unique_ptr<DropData>& crop : RunRecords::Current().dropDatas) {
        const Flag* sold = flags.Find(crop->ID());
        if (sold && sold->AchievedScore() > 0) return true;
    }
    return false;
}

void FieldHint::OnGameLoaded() {
    if (AnyPlantSold()) {
        Hide();
        return;
    }
    Listen(true);
}

void FieldHint::Listen(bool listen) {
    const engine::Callback<const engine::BigInteger&> handler(this, &FieldHint::OnUpdateAmount);
    for (const std::unique_ptr<Coin>& coin : RunRecords::Current().coins) {
        if (listen)
            coin->OnUpdateAmount.Add(handler);
        else
            coin->OnUpdateAmount.Remove(handler);
    }
}

void FieldHint::OnUpdateAmount(const engine::BigInteger&) {
    amountChanged = true;
}

// The sold counts are read a frame after the announcement, by when the sale has counted its plant.
void FieldHint::Update() {
    if (!amountChanged) return;
    amountChanged = false;
    if (AnyPlantSold()) Hide();
}

void FieldHint::Hide() {
    Listen(false);
    gameObject().SetActive(false);
}

void FieldHint::OnDestroy() {
    Listen(false);
    GameManager::Loaded().Remove({this, &FieldHint::OnGameLoaded});
}
