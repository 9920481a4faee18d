#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class Coin;
class ShopUI;

// One currency tab of a shop screen: it names the stores that belong to it, shows the currency's icon (a dark
// silhouette while the currency is locked) and selects itself in its shop when pressed. The Diamond tab keeps
// its colours when selected; every other selected tab turns white.
class CoinStoreTab : public engine::Component {
public:
    std::int32_t number = 0;             // the entry of the shop's store lists this tab fills, 0 to 5
    std::vector<std::string> idList;     // crops, upgrade groups and stores, resolved by the shop
    Coin* coin = nullptr;                // the currency of the tab
    engine::GameObject* shop = nullptr;  // the object that carries the tab's ShopUI
    std::int32_t Number() const { return number; }
    Coin* GetCoin() const { return coin; }

    engine::Image* image = nullptr;  // the tab's own background
    engine::Image* icon = nullptr;   // the child "Icon"
    ShopUI* shopUI = nullptr;

    // Scroll memory, owned by the shop: the content's position when the tab was left, and the row count then.
    std::optional<engine::Vector2> pos;
    std::int32_t i = 0;

    // Its shop subscribes it to its currency when the game loads, also while its screen is hidden and the tab
    // has never woken (so never gets OnDestroy): the tab leaves the currency, which outlives it, here.
    ~CoinStoreTab() override;

    // Registers the tab's stores with `ui` and follows the currency's unlock.
    void Subscribe(ShopUI& ui);
    // Bound to the tab's button; the shop also calls it to select its default tab.
    void SwitchStore();
    void ChangeColorToDefault();
    void OnCoinUnlockUpdate(bool unlocked);

protected:
    void Awake() override;

private:
    void TakeParts();
    bool partsTaken = false;
};
