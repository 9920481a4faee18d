#include "game/ui/CoinStoreTab.h"

void CoinStoreTab::Subscribe(ShopUI&) {}
void CoinStoreTab::SwitchStore() {}
void CoinStoreTab::ChangeColorToDefault() {}
void CoinStoreTab::OnCoinUnlockUpdate(bool) {}
void CoinStoreTab::Awake() {}
void CoinStoreTab::OnDestroy() {}
void CoinStoreTab::TakeParts() {}
