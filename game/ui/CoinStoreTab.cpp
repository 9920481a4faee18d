#include "game/ui/CoinStoreTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/economy/Coin.h"
#include "game/sound/AudioManager.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/ShopUI.h"

namespace {

const engine::Color lockedIconColor{0, 0, 0, 100 / 255.0f};  // a dark silhouette of the currency

void Tint(engine::Image* image, engine::Color color) {
    if (image) image->color = color;
}

}  // namespace

void CoinStoreTab::Awake() {
    TakeParts();
}

// A tab on a screen that was never shown has not woken when its shop subscribes it.
void CoinStoreTab::TakeParts() {
    if (partsTaken) return;
    partsTaken = true;
    image = GetComponent<engine::Image>();
    if (engine::GameObject* child = gameObject().FindChild("Icon"))
        icon = child->GetComponent<engine::Image>();
    if (icon && coin) {
        icon->sprite = nullptr;
        icon->spriteName = coin->def.icon;
    }
    if (shop) shopUI = shop->GetComponent<ShopUI>();
}

void CoinStoreTab::Subscribe(ShopUI& ui) {
    TakeParts();
    ui.Subscribe(number, idList);
    if (coin) coin->OnUpdateUnlock.Add({this, &CoinStoreTab::OnCoinUnlockUpdate});
}

// Once unlocked a currency never locks again in the run, so the tab stops listening.
void CoinStoreTab::OnCoinUnlockUpdate(bool unlocked) {
    if (!unlocked) {
        Tint(icon, lockedIconColor);
        return;
    }
    ChangeColorToDefault();
    if (coin) coin->OnUpdateUnlock.Remove({this, &CoinStoreTab::OnCoinUnlockUpdate});
}

void CoinStoreTab::ChangeColorToDefault() {
    Tint(image, InterfaceShared::defaultGrey);
    Tint(icon, InterfaceShared::defaultGrey);
}

// The Diamond tab keeps the colours it has when selected.
void CoinStoreTab::SwitchStore() {
    if (!coin || !coin->unlock) {
        AudioManager::Play(AudioManager::refusalSound);
        return;
    }
    if (shopUI) shopUI->SwitchTab(*this);
    if (coin->Type() == CoinType::Diamond) return;
    Tint(image, InterfaceShared::white);
    Tint(icon, InterfaceShared::white);
}

CoinStoreTab::~CoinStoreTab() {
    if (coin) coin->OnUpdateUnlock.Remove({this, &CoinStoreTab::OnCoinUnlockUpdate});
}
