#include "game/ui/CoinDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/ui/InterfaceShared.h"

namespace {
constexpr const char* diamondIconTag = "<sprite=8>";
}  // namespace

void CoinDisplay::Awake() {
    amount = InterfaceShared::ChildComponent<engine::Text>(gameObject(), "Amount");
    icon = InterfaceShared::ChildComponent<engine::Image>(gameObject(), "Icon");
    backdrop = GetComponent<engine::Image>();
    GameManager::Loaded().Add({this, &CoinDisplay::CoinDisplayStart});
    if (!defaultEnable) CoinDisplayStart();
}

// Runs at creation and again at every load: the currency outlives the display, so its handlers go on once.
void CoinDisplay::CoinDisplayStart() {
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    if (!listening) {
        coin->OnUpdateAmount.Add({this, &CoinDisplay::OnUpdateAmount});
        coin->OnUpdateUnlock.Add({this, &CoinDisplay::OnUpdateActive});
        listening = true;
    }
    if (icon) icon->spriteName = coin->def.icon;
}

void CoinDisplay::OnUpdateAmount(const engine::BigInteger& value) {
    if (!amount) return;
    const std::string shown = Extensions::IdleExtension::HumanReadableString(value, true);
    amount->text = displayIcon ? diamondIconTag + shown : shown;
}

void CoinDisplay::OnUpdateActive(bool active) {
    if (icon) icon->SetEnabled(active);
    if (amount) amount->SetEnabled(active);
    if (backdrop) backdrop->SetEnabled(active);
}

void CoinDisplay::OnDestroy() {
    GameManager::Loaded().Remove({this, &CoinDisplay::CoinDisplayStart});
    Coin* coin = GameManager::FindCoin(type);
    if (!coin) return;
    coin->OnUpdateAmount.Remove({this, &CoinDisplay::OnUpdateAmount});
    coin->OnUpdateUnlock.Remove({this, &CoinDisplay::OnUpdateActive});
}
