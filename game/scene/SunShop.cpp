#include "game/scene/SunShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/economy/Coin.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/ShopUI.h"

namespace {

bool IsSunShop(const ShopUI& shop) {
    if (!shop.defaultTab) return false;
    const CoinStoreTab* tab = shop.defaultTab->GetComponent<CoinStoreTab>();
    return tab && tab->coin && tab->coin->Type() == CoinType::Sun;
}

const ShopUI* FindSunShopUnder(const engine::GameObject& object) {
    const ShopUI* shop = object.GetComponent<ShopUI>();
    if (shop && IsSunShop(*shop)) return shop;
    for (int i = 0; i < object.childCount(); ++i) {
        const engine::GameObject& child = object.GetChild(i);
        if (child.IsDestroyed()) continue;
        if (const ShopUI* found = FindSunShopUnder(child)) return found;
    }
    return nullptr;
}

const ShopUI* FindSunShop(const engine::Scene& scene) {
    for (int i = 0; i < scene.rootCount(); ++i) {
        const engine::GameObject& root = scene.GetRoot(i);
        if (root.IsDestroyed()) continue;
        if (const ShopUI* found = FindSunShopUnder(root)) return found;
    }
    return nullptr;
}

}  // namespace

// The tabs the shop subscribes when the game loads, in that order.
std::vector<std::vector<std::string>> SunShopFirstIdLists(const engine::Scene& scene) {
    std::vector<std::vector<std::string>> lists;
    const ShopUI* shop = FindSunShop(scene);
    if (!shop || !shop->tabParent) return lists;
    for (int i = 0; i < shop->tabParent->childCount(); ++i) {
        const CoinStoreTab* tab = shop->tabParent->GetChild(i).GetComponent<CoinStoreTab>();
        if (tab && tab->number == 0) lists.push_back(tab->idList);
    }
    return lists;
}
