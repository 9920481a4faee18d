#include "game/ui/PurchaceButton.h"
#include "game/crops/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/ui/InterfaceShared.h"

void PurchaceButton::Awake() {
    button = GetComponent<engine::Image>();
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    coin->OnUpdateAmount.Add({this, &PurchaceButton::OnUpdateCoinAmount});
    OnUpdateCoinAmount(coin->Amount());
}

void PurchaceButton::OnUpdateCoinAmount(const engine::BigInteger& amount) {
    if (!button) return;
    button->color = cost <= amount ? InterfaceShared::white : InterfaceShared::grey;
}

// The reward runs at once: the debit finishes on a worker and is announced a frame or so later.
void PurchaceButton::OnClick() {
    Coin* coin = GameManager::FindCoin(type);
    if (!coin || cost > coin->Amount()) return;
    coin->AddAmount(-cost);
    GameContext::Current().invariantCounts.Priced(type, cost);
    ActionRegistry::Run(reward);
    AudioManager::Play(AudioManager::tapSound);
}

void PurchaceButton::OnDestroy() {
    if (Coin* coin = GameManager::FindCoin(type))
        coin->OnUpdateAmount.Remove({this, &PurchaceButton::OnUpdateCoinAmount});
}
