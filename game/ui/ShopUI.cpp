#include "game/ui/ShopUI.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/StoreIds.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/sound/AudioManager.h"
#include "game/ui/CoinStoreTab.h"
#include "game/ui/Slot.h"

namespace {

constexpr int dirtyFrames = 10;
constexpr double quietBadgeSeconds = 1;  // a refresh that found nothing new holds the mark this long
// The content's height: a margin below four rows, then one row height for every further row. A changed row
// count shifts the restored scroll position by half a row per row, the centre's share of the growth.
constexpr int rowsWithoutScrolling = 4;
constexpr float contentMargin = 20;
constexpr float rowHeight = 180;
constexpr float scrollShiftPerRow = 90;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsLocked(const CoinStoreTab& tab) {
    return !tab.coin || !tab.coin->unlock;
}

bool IsCurrencyTab(const CoinStoreTab& tab, CoinType type) {
    return tab.coin && tab.coin->Type() == type;
}

}  // namespace

ShopUI::ShopUI() : notificationMark(std::make_shared<RefreshMark>()) {}

void ShopUI::Awake() {
    rect = GetComponent<engine::RectTransform>();
    GameManager::UIUpdate().Add({this, &ShopUI::OnUIUpdate});
    if (GameManager* manager = GameManager::instance())
        manager->SlotUpdate.Add({this, &ShopUI::SlotsTextUpdate});
}

ShopUI::~ShopUI() {
    for (const auto& list : stores) {
        if (list) StopFollowing(*list);
    }
}

void ShopUI::OnDestroy() {
    GameManager::UIUpdate().Remove({this, &ShopUI::OnUIUpdate});
    if (GameManager* manager = GameManager::instance())
        manager->SlotUpdate.Remove({this, &ShopUI::SlotsTextUpdate});
}

bool ShopUI::IsTabNumber(std::int32_t number) {
    return number >= 0 && number < static_cast<std::int32_t>(std::tuple_size_v<decltype(stores)>);
}

void ShopUI::Subscribe(std::int32_t number, const std::vector<std::string>& idList) {
    if (!IsTabNumber(number)) {
        engine::Log::Warning("A coin tab of " + gameObject().name() + " has the number " +
                             std::to_string(number) + ", outside 0 to 5");
        return;
    }
    NamedStores named = StoresNamedBy(idList);
    if (named.namesUpgradeGroup) upgrader = true;
    StoreList list = std::move(named.stores);
    if (list.empty()) return;
    // A list that replaces another must not leave its handler on stores it no longer follows: the stores
    // outlive the shop.
    if (stores[number]) StopFollowing(*stores[number]);
    for (Store* store : list) store->OnUnlockUpdate2.Add({this, &ShopUI::OnStoreUnlocked});
    stores[number] = std::make_unique<StoreList>(std::move(list));
}

void ShopUI::StopFollowing(const StoreList& list) {
    for (Store* store : list) store->OnUnlockUpdate2.Remove({this, &ShopUI::OnStoreUnlocked});
}

CoinStoreTab* ShopUI::DefaultTab() const {
    return defaultTab ? defaultTab->GetComponent<CoinStoreTab>() : nullptr;
}

// With the default tab's currency locked no tab can be selected: the shop then keeps what it shows, silently.
void ShopUI::SelectDefaultTab() {
    CoinStoreTab* tab = DefaultTab();
    if (!tab || IsLocked(*tab)) return;
    tab->SwitchStore();
}

void ShopUI::OnUpdate() {
    if (currentTab && IsLocked(*currentTab)) SelectDefaultTab();
    if (!stores[0]) {
        SubscribeTabs();
        return;
    }
    if (!upgrader) return;
    dirty = false;
    OnUIUpdate();
}

void ShopUI::SubscribeTabs() {
    if (!tabParent) return;
    for (int i = 0; i < tabParent->childCount(); ++i) {
        if (CoinStoreTab* tab = tabParent->GetChild(i).GetComponent<CoinStoreTab>()) tab->Subscribe(*this);
    }
}

// Selecting the default tab rebuilds through SwitchTab, so the first rebuild ends there.
void ShopUI::OnUIUpdate() {
    if (dirty || IsDestroyed() || !gameObject().activeInHierarchy()) return;
    if (!currentTab) {
        SelectDefaultTab();
        return;
    }
    StoreList* list = GetAllSlot(currentTab->number);
    if (!list || list->empty()) return;
    dirty = true;
    int rows = KeepPermanentRows();
    rows += AddCurrencyRows();
    rows += AddStoreRows(*list);
    PlaceContent(*currentTab, rows);
    // Every coin announces itself again, which colours the new rows' buttons; this handler ignores the call.
    GameManager::UIUpdate().Invoke();
    NotificationUpdate(true).Forget();
    ClearDirtyLater();
}

int ShopUI::KeepPermanentRows() {
    int kept = 0;
    engine::GameObject& content = gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
        engine::GameObject& child = content.GetChild(i);
        if (child.IsDestroyed()) continue;
        if (Contains(child.name(), "Perma")) {
            ++kept;
            continue;
        }
        engine::Destroy(child);
    }
    return kept;
}

int ShopUI::AddCurrencyRows() {
    int added = 0;
    if (sun.IsSet() && IsCurrencyTab(*currentTab, CoinType::Sun)) {
        sun.Instantiate(gameObject());
        ++added;
    }
    if (earth.IsSet() && IsCurrencyTab(*currentTab, CoinType::Earth)) {
        earth.Instantiate(gameObject());
        ++added;
    }
    return added;
}

// A bought upgrade leaves the list; a store shown for the first time is seen from now on.
int ShopUI::AddStoreRows(const StoreList& list) {
    int added = 0;
    for (Store* store : list) {
        if (!store->IsUnlocked()) continue;
        if (Contains(store->def.id, "Upgrade") && store->Level() > 0) continue;
        if (store->IsNew()) store->SetIsNew(false);
        ++added;
        Slot::Create(*store, gameObject());
    }
    return added;
}

// The scroll position of a tab survives rebuilds, moved by the rows that came or went since it was taken; an
// upgrader shop, whose rows leave as they are bought, starts at the top instead.
void ShopUI::PlaceContent(CoinStoreTab& tab, int rows) {
    if (!rect) return;
    if (tab.i == 0)
        tab.i = rows;
    else if (!tab.pos)
        tab.pos = rect->anchoredPosition();
    const int extraRows = std::max(0, rows - rowsWithoutScrolling);
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, -(contentMargin + rowHeight * static_cast<float>(extraRows))});
    if (tab.pos && !upgrader) {
        const float shift = scrollShiftPerRow * static_cast<float>(rows - tab.i);
        rect->SetAnchoredPosition({tab.pos->x, tab.pos->y - shift});
        tab.pos.reset();
    }
    tab.i = rows;
}

// Only the latest rebuild clears the mark, so that each rebuild holds off the next for the full 10 frames.
void ShopUI::ClearDirtyLater() {
    const std::uint64_t rebuild = ++rebuilds;
    StartRoutine([this, rebuild](engine::CancellationToken token) -> engine::Routine {
        co_await engine::WaitFrames(dirtyFrames, token);
        if (rebuild == rebuilds) dirty = false;
    });
}

void ShopUI::SwitchTab(CoinStoreTab& tab) {
    if (currentTab) {
        currentTab->ChangeColorToDefault();
        if (rect) currentTab->pos = rect->anchoredPosition();
        AudioManager::Play(AudioManager::tapSound);
    }
    currentTab = &tab;
    dirty = false;
    OnUIUpdate();
}

// An active upgrader shop does not rebuild on unlocks: its rows come and go as they are bought.
void ShopUI::OnStoreUnlocked(bool) {
    if (IsDestroyed()) return;
    NotificationUpdate(false).Forget();
    if (!upgrader || !gameObject().activeInHierarchy()) OnUIUpdate();
}

// The mark is shared with the worker part, which must not touch the component: the component may be gone by
// the time the worker runs. A non-forced refresh gives way to one in progress, and to one that lit the badge
// (that refresh keeps the mark). A forced refresh takes the mark over whoever holds it and scans for itself;
// a refresh it overtook that is still in its one-second wait then leaves the mark alone when the wait ends,
// so it cannot free a mark that the forced refresh kept for a lit badge.
engine::Task<> ShopUI::NotificationUpdate(bool force) {
    const engine::CancellationToken token = DestroyToken();
    const std::shared_ptr<RefreshMark> mark = notificationMark;
    const bool hasBadge = notification != nullptr;
    co_await engine::SwitchToWorker(token);
    if (!hasBadge) co_return;
    const std::optional<RefreshMark::Ticket> ticket = force ? std::optional(mark->Take()) : mark->TryTake();
    if (!ticket) co_return;
    co_await engine::SwitchToMainLoop(token);
    if (AnyStoreIsNew()) {
        ShowBadge(true);
        co_return;
    }
    ShowBadge(false);
    co_await engine::WaitSeconds(quietBadgeSeconds, token);
    mark->Release(*ticket);
}

void ShopUI::ShowBadge(bool shown) {
    if (notification) notification->SetEnabled(shown);
}

bool ShopUI::AnyStoreIsNew() const {
    for (const auto& list : stores) {
        if (!list) continue;
        if (std::any_of(list->begin(), list->end(), [](Store* store) { return store->IsNew(); })) return true;
    }
    return false;
}

bool ShopUI::IsNotificationUpdating() const {
    return notificationMark->IsHeld();
}

void ShopUI::LevelUpAll() {
    if (!gameObject().activeInHierarchy()) return;
    AudioManager::Play(AudioManager::successSound);
    // The stores are taken now: a rebuild while the purchases run replaces the rows, not the stores.
    StoreList rowStores;
    for (Slot* slot : Rows()) {
        if (slot->shop) rowStores.push_back(slot->shop);
    }
    StartRoutine([this, rowStores](engine::CancellationToken) -> engine::Routine {
        for (Store* store : rowStores) co_await store->LevelUpToMax();
        SlotsTextUpdate();
    });
}

void ShopUI::SlotsTextUpdate() {
    if (!gameObject().activeInHierarchy()) return;
    for (Slot* slot : Rows()) slot->CostTextUpdate();
}

std::vector<Slot*> ShopUI::Rows() const {
    std::vector<Slot*> rows;
    const engine::GameObject& content = gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
        if (Slot* slot = content.GetChild(i).GetComponent<Slot>()) rows.push_back(slot);
    }
    return rows;
}

ShopUI::StoreList* ShopUI::GetAllSlot(std::int32_t number) {
    return IsTabNumber(number) ? stores[number].get() : nullptr;
}
