#include "game/ui/PurchaceButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/InvariantCounts.h"
#include "game/economy/Coin.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRun.h"
#include "game/sound/AudioManager.h"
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

// The check and the debit are one step, and the reward follows only a debit that was applied: a second tap
// before the first debit is announced finds the balance already lowered.
void PurchaceButton::OnClick() {
    Coin* coin = GameManager::FindCoin(type);
    if (!coin || cost > coin->Amount() || !coin->AddAmountNow(-cost)) return;
    GameContext::Current().Get<InvariantCounts>().Priced(type, cost);
    ActionRegistry::Run(reward);
    AudioManager::Play(AudioManager::tapSound);
    SaveRun::SaveSoon();
}

void PurchaceButton::OnDestroy() {
    if (Coin* coin = GameManager::FindCoin(type))
        coin->OnUpdateAmount.Remove({this, &PurchaceButton::OnUpdateCoinAmount});
}
