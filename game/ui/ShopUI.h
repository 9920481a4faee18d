#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tasks/Task.h"
#include "game/ui/RefreshMark.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class CoinStoreTab;
class Slot;
class Store;
class Tab;

// Fills one shop screen with store rows. It sits on the scrolled content of the screen, whose children are
// the rows. Up to six coin tabs each name the stores of one entry of `stores`; the rows of the selected tab
// are rebuilt when the tab changes, when one of its stores unlocks and when the game refreshes its interface,
// at most once every 10 frames. Each tab keeps its scroll position across rebuilds. A badge is lit while any
// store of the shop is new, and level-up-all buys every listed store as far as the coins allow.
class ShopUI : public engine::Component {
public:
    using StoreList = std::vector<Store*>;

    ShopUI();
    // The coin tabs subscribe a shop to its stores when the game loads, also while its screen is hidden and
    // the shop has never woken (so never gets OnDestroy): the shop leaves the stores, which outlive it, here.
    ~ShopUI() override;

    // Designer fields.
    engine::GameObject* tabParent = nullptr;  // its children carry the coin tabs
    engine::GameObject* defaultTab =
        nullptr;  // carries the tab selected when none is, or its currency is locked
    engine::Image* notification = nullptr;  // the badge; may be absent
    Tab* storeTab = nullptr;                // the screen's own tab button; nothing reads it
    engine::Template sun;                   // optional row above the Sun currency's stores
    engine::Template earth;                 // optional row above the Earth currency's stores

    // Run-time fields.
    std::array<std::unique_ptr<StoreList>, 6> stores;  // entry n: the stores of coin tab number n
    bool dirty = false;     // rebuilt within the last 10 frames: refreshes do not rebuild
    bool upgrader = false;  // some tab named an upgrade group
    CoinStoreTab* currentTab = nullptr;
    engine::RectTransform* rect = nullptr;  // the content's own rectangle

    void Subscribe(std::int32_t number, const std::vector<std::string>& idList);
    void SwitchTab(CoinStoreTab& tab);
    // Called by the screen's tab one frame after the game has loaded.
    void OnUpdate();
    void OnUIUpdate();
    void SlotsTextUpdate();
    void OnStoreUnlocked(bool unlock);
    // Recomputes the badge; its start runs on a worker. Callers may drop the task.
    engine::Task<> NotificationUpdate(bool force);
    // A badge refresh is in progress, or the last one lit the badge.
    bool IsNotificationUpdating() const;
    // Bound to the screen's level-up-all button.
    void LevelUpAll();
    // Entry `number` of `stores`; nullptr when no tab filled it.
    StoreList* GetAllSlot(std::int32_t number);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static bool IsTabNumber(std::int32_t number);
    void StopFollowing(const StoreList& list);
    CoinStoreTab* DefaultTab() const;
    void SelectDefaultTab();
    void SubscribeTabs();
    int KeepPermanentRows();
    int AddCurrencyRows();
    int AddStoreRows(const StoreList& list);
    void PlaceContent(CoinStoreTab& tab, int rows);
    void ClearDirtyLater();
    bool AnyStoreIsNew() const;
    void ShowBadge(bool shown);
    std::vector<Slot*> Rows() const;

    // The badge refresh's in-progress mark. Shared, because the refresh's worker part may run after the
    // component is gone.
    std::shared_ptr<RefreshMark> notificationMark;
    std::uint64_t rebuilds = 0;  // rebuilds so far: only the latest one's routine clears `dirty`
};
