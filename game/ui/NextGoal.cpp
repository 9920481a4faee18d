#include "game/ui/NextGoal.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Delays.h"
#include "game/core/GameManager.h"
#include "game/core/RunRecords.h"
#include "game/economy/Coin.h"
#include "game/economy/NumberFormat.h"
#include "game/economy/Store.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/UIManager.h"

using engine::BigInteger;

namespace {

bool IsOnSale(const Store& store) {
    if (store.def.id.find("Unlock") == std::string::npos) return false;
    if (store.Level() >= store.def.maxLevel) return false;
    const Coin* coin = RunRecords::Current().FindCoin(store.def.coinType);
    return coin && coin->Unlock() && store.IsUnlockedWithoutMarking();
}

}  // namespace

void NextGoal::Awake() {
    panel = gameObject().FindChild("Panel");
    text = InterfaceShared::ChildComponent<engine::Text>(gameObject(), "Panel/Text");
    engine::GameObject* fillObject = gameObject().FindChild("Panel/Bar/Fill");
    fill = fillObject ? fillObject->GetComponent<engine::RectTransform>() : nullptr;
    if (panel) panel->SetActive(false);
    GameManager::Loaded().Add({this, &NextGoal::Refresh});
    GameManager::UIUpdate().Add({this, &NextGoal::Refresh});
    UIManager::OnUpdateTab().Add({this, &NextGoal::OnUpdateTab});
}

// The cheapest by the number of its cost, the first in store order among equals: the unlockers on sale at
// one time cost different coins, and the smaller price is the nearer one in every chain of the catalogue.
Store* NextGoal::NearestUnlock() {
    Store* nearest = nullptr;
    BigInteger nearestCost;
    for (Store* store : RunRecords::Current().ShopStores()) {
        if (!IsOnSale(*store)) continue;
        const BigInteger cost = store->Cost();
        if (nearest && cost >= nearestCost) continue;
        nearest = store;
        nearestCost = cost;
    }
    return nearest;
}

void NextGoal::Refresh() {
    Store* nearest = NearestUnlock();
    if (nearest != goal) Follow(nearest);
    if (goal && goalCoin && text) {
        text->text = goal->def.name + ": " +
                     Extensions::IdleExtension::Display(goal->Cost(), true) + " " +
                     std::string(CoinTypeName(goalCoin->Type()));
        ShowProgress(goalCoin->Amount());
    }
    ShowPanel();
}

void NextGoal::Follow(Store* store) {
    Unfollow();
    goal = store;
    goalCoin = store ? RunRecords::Current().FindCoin(store->def.coinType) : nullptr;
    if (goal) goal->OnLevelUpdate.Add({this, &NextGoal::OnGoalLevel});
    if (goalCoin) goalCoin->OnUpdateAmount.Add({this, &NextGoal::OnUpdateAmount});
}

void NextGoal::Unfollow() {
    if (goal) goal->OnLevelUpdate.Remove({this, &NextGoal::OnGoalLevel});
    if (goalCoin) goalCoin->OnUpdateAmount.Remove({this, &NextGoal::OnUpdateAmount});
    goal = nullptr;
    goalCoin = nullptr;
}

void NextGoal::OnUpdateAmount(const BigInteger& amount) {
    ShowProgress(amount);
}

// Bought, the goal gives way to the next unlock without waiting for a refresh of the interface; a frame
// later, since the store raises its level before it writes the flag that puts the next unlock on sale.
void NextGoal::OnGoalLevel(std::int64_t) {
    Extensions::Extension::DelayFrame(*this, 1, [this] { Refresh(); });
}

void NextGoal::OnUpdateTab(Tab* current) {
    panelOpen = current != nullptr;
    ShowPanel();
}

void NextGoal::ShowProgress(const BigInteger& amount) {
    if (!fill || !goal) return;
    const BigInteger cost = goal->Cost();
    const double part = amount >= cost ? 1.0 : std::clamp(amount.ToDouble() / cost.ToDouble(), 0.0, 1.0);
    engine::Vector2 anchor = fill->anchorMax();
    anchor.x = static_cast<float>(part);
    fill->SetAnchorMax(anchor);
}

void NextGoal::ShowPanel() {
    if (panel) panel->SetActive(goal != nullptr && !panelOpen);
}

void NextGoal::OnDestroy() {
    Unfollow();
    GameManager::Loaded().Remove({this, &NextGoal::Refresh});
    GameManager::UIUpdate().Remove({this, &NextGoal::Refresh});
    UIManager::OnUpdateTab().Remove({this, &NextGoal::OnUpdateTab});
}
