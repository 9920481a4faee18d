#include "game/ui/PurchaceButton.h"

#include "engine/core/CallbackList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ActionRegistry.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/InvariantCounts.h"
#include "game/economy/Coin.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRun.h"
#include "game/services/EventObject.h"
#include "game/settings/SettingsRun.h"
#include "game/sound/AudioManager.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/RewardLines.h"

void PurchaceButton::Awake() {
    button = GetComponent<engine::Image>();
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    coin->OnUpdateAmount.Add({this, &PurchaceButton::OnUpdateCoinAmount});
    // Tints the button for the amount held now, without waiting for the next change.
    OnUpdateCoinAmount(coin->Amount());
}

void PurchaceButton::OnUpdateCoinAmount(const engine::BigInteger& amount) {
    if (!button) return;
    // The exact price is enough: at a cost of 50, an amount of 50 gives white and 49 gives grey.
    button->color = cost <= amount ? InterfaceShared::white : InterfaceShared::grey;
}

bool PurchaceButton::Affordable() const {
    const Coin* coin = GameManager::FindCoin(type);
    return coin && cost <= coin->Amount();
}

void PurchaceButton::OnClick() {
    if (!Affordable()) return;
    if (confirmPopup.IsSet() && AsksFirst()) {
        Confirm();
        return;
    }
    if (Pay()) AudioManager::Play(AudioManager::tapSound);
}

// The player may turn the question off for diamond purchases, which are the ones that have it.
bool PurchaceButton::AsksFirst() const {
    return type != CoinType::Diamond || SettingsRun::InForce().confirmDiamonds;
}

// The popup may outlive the row (a reload under it), so its button reaches the row through a handle; the
// button taps by itself, so the payment adds no sound of its own.
void PurchaceButton::Confirm() {
    PopupWindow* popup = PopupWindow::Create(confirmPopup, PriceText());
    if (!popup || !popup->button1) return;
    popup->SetMainText(WhatItBuys());
    popup->button1->onClick.Add(engine::Callback<>::Keyed(this, 0, [row = GetHandle<PurchaceButton>()] {
        if (PurchaceButton* purchace = row.Get()) purchace->Pay();
    }));
}

// The check and the debit are one step, and the reward follows only a debit that was applied: a second tap
// before the first debit is announced finds the balance already lowered. The notice is worded before the
// reward runs, in the same frame, so it names what the reward pays.
bool PurchaceButton::Pay() {
    Coin* coin = GameManager::FindCoin(type);
    if (!coin || cost > coin->Amount() || !coin->AddAmountNow(-cost)) return false;
    GameContext::Current().Get<InvariantCounts>().Priced(type, cost);
    const std::string bought = WhatItBuys();
    const std::string paid = paidLabel + " " + PriceText() + (bought.empty() ? "" : "\n" + bought);
    ActionRegistry::Run(reward);
    SaveRun::SaveSoon();
    if (noticePopup.IsSet()) PopupWindow::CreateWithMainText(noticePopup, paid);
    return true;
}

std::string PurchaceButton::PriceText() const {
    return "<sprite=" + std::to_string(static_cast<int>(type)) + ">" + std::to_string(cost);
}

std::string PurchaceButton::WhatItBuys() const {
    std::string text = title ? title->text : std::string();
    const std::string gains = RewardLines(EventObject::RewardPreview(reward), false);
    if (!text.empty() && !gains.empty()) text += '\n';
    return text + gains;
}

void PurchaceButton::OnDestroy() {
    if (Coin* coin = GameManager::FindCoin(type))
        coin->OnUpdateAmount.Remove({this, &PurchaceButton::OnUpdateCoinAmount});
}
