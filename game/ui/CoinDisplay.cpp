#include "game/ui/CoinDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/crops/SaleTexts.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/ui/CoinBar.h"
#include "game/ui/InterfaceShared.h"

namespace {
constexpr const char* diamondIconTag = "<sprite=8>";
constexpr float pulseScale = 1.15f;
constexpr float pulseHalfTime = 0.1f;  // seconds up, and as many back
constexpr double pulseInterval = 0.6;  // seconds from a pulse's start to the next one
}  // namespace

void CoinDisplay::Awake() {
    amount = InterfaceShared::ChildComponent<engine::Text>(gameObject(), "Amount");
    icon = InterfaceShared::ChildComponent<engine::Image>(gameObject(), "Icon");
    backdrop = GetComponent<engine::Image>();
    GameManager::Loaded().Add({this, &CoinDisplay::CoinDisplayStart});
    // With defaultEnable cleared the start routine runs here and again at the load; the listening
    // flag keeps the second run from adding the handlers twice.
    if (!defaultEnable) CoinDisplayStart();
}

// Runs at creation and again at every load: the currency outlives the display, so its handlers go on once.
void CoinDisplay::CoinDisplayStart() {
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    if (!listening) {
        coin->OnUpdateAmount.Add({this, &CoinDisplay::OnUpdateAmount});
        coin->OnUpdateUnlock.Add({this, &CoinDisplay::OnUpdateActive});
        SaleTexts::SaleShown().Add({this, &CoinDisplay::OnSaleShown});
        listening = true;
    }
    if (icon) icon->spriteName = coin->def.icon;
}

void CoinDisplay::OnUpdateAmount(const engine::BigInteger& value) {
    if (!amount) return;
    const std::string shown = Extensions::IdleExtension::Display(value, true);
    amount->text = displayIcon ? diamondIconTag + shown : shown;
}

void CoinDisplay::OnUpdateActive(bool active) {
    if (icon) icon->SetEnabled(active);
    if (amount) amount->SetEnabled(active);
    if (backdrop) backdrop->SetEnabled(active);
    shown = active;
    engine::GameObject* parent = gameObject().parent();
    if (CoinBar* bar = parent ? parent->GetComponent<CoinBar>() : nullptr) bar->Arrange();
}

// A flood of sales pulses the counter once in a while, not at every sale.
void CoinDisplay::OnSaleShown(CoinType sold) {
    const double now = engine::Time::time();
    if (sold != type || now < nextPulse) return;
    nextPulse = now + pulseInterval;
    engine::Tween::Scale(gameObject(), {pulseScale, pulseScale, 1}, pulseHalfTime).OnComplete([this] {
        engine::Tween::Scale(gameObject(), {1, 1, 1}, pulseHalfTime, engine::Ease::InQuad);
    });
}

void CoinDisplay::OnDestroy() {
    GameManager::Loaded().Remove({this, &CoinDisplay::CoinDisplayStart});
    SaleTexts::SaleShown().Remove({this, &CoinDisplay::OnSaleShown});
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    coin->OnUpdateAmount.Remove({this, &CoinDisplay::OnUpdateAmount});
    coin->OnUpdateUnlock.Remove({this, &CoinDisplay::OnUpdateActive});
}
