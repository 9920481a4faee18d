#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class Coin;
class Store;
class Tab;

// The line above the tab bar that names the nearest unlock, its cost in the display form with its coin
// ("Green coins: 2.00万 Red"), and a bar filled by the coin held over that cost. The nearest unlock is the
// cheapest unlocker store (an id holding "Unlock") that is not bought, is on sale and costs a coin that is
// open. The goal is chosen again when the interface refreshes and when it is bought; the bar follows the
// coin's announcements. Hidden while a screen is open in the store panel (it would cover its rows) and when
// nothing is left to unlock.
class NextGoal : public engine::Component {
public:
    engine::GameObject* panel = nullptr;    // the child "Panel": the line and its bar
    engine::Text* text = nullptr;           // the child "Panel/Text"
    engine::RectTransform* fill = nullptr;  // the child "Panel/Bar/Fill": its right edge shows the progress

    Store* goal = nullptr;     // the nearest unlock; none when nothing is left
    Coin* goalCoin = nullptr;  // the coin it costs
    bool panelOpen = false;    // a screen is shown in the store panel

    // Chooses the goal again and shows it.
    void Refresh();
    void OnUpdateAmount(const engine::BigInteger& amount);
    void OnUpdateTab(Tab* current);
    void OnGoalLevel(std::int64_t level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Store* NearestUnlock();
    void Follow(Store* store);
    void Unfollow();
    void ShowProgress(const engine::BigInteger& amount);
    void ShowPanel();
};
