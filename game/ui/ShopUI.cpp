#include "game/ui/ShopUI.h"

void ShopUI::Subscribe(std::int32_t, const std::vector<std::string>&) {}
void ShopUI::SwitchTab(CoinStoreTab&) {}
void ShopUI::OnUpdate() {}
void ShopUI::OnUIUpdate() {}
void ShopUI::SlotsTextUpdate() {}
void ShopUI::OnStoreUnlocked(bool) {}
engine::Task<> ShopUI::NotificationUpdate(bool) { co_return; }
void ShopUI::LevelUpAll() {}
ShopUI::StoreList* ShopUI::GetAllSlot(std::int32_t) { return nullptr; }
void ShopUI::Awake() {}
void ShopUI::OnDestroy() {}
