#include "game/progress/AutomationManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/Registries.h"
#include "game/core/SingleInstance.h"
#include "game/core/StoreIds.h"
#include "game/crops/DropData.h"
#include "game/economy/Coin.h"
#include "game/economy/Store.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"

using engine::BigInteger;

namespace {

constexpr const char* blackHoleFlagID = "AutoBlackHole";
constexpr std::int32_t cropGroupCount = 6;  // Green to Rainbow; Black joins Rainbow

bool IsUpgrade(const Store& store) {
    return store.def.id.find("Upgrade") != std::string::npos;
}

// The crop group of a currency: its number, Black with Rainbow.
std::int32_t CropGroupOf(CoinType type) {
    if (type == CoinType::Black) return static_cast<std::int32_t>(CoinType::Rainbow);
    return static_cast<std::int32_t>(type);
}

}  // namespace

AutomationManager* AutomationManager::instance() {
    return InstanceSlot<AutomationManager>();
}

bool AutomationManager::BlackHoleOpen() {
    const AutomationManager* manager = instance();
    return manager && manager->IsBlackHoleOpen;
}

bool AutomationManager::IsBuying() const {
    if (!cycleStarted || (!isCalculate && !inPass)) return false;
    return std::find(groupReached.begin(), groupReached.end(), true) != groupReached.end();
}

void AutomationManager::Awake() {
    if (!TakeInstance(InstanceSlot<AutomationManager>(), *this)) return;
    GameEvents::Current().loaded.Add({this, &AutomationManager::Loaded});
}

// Cancelling is the routines' own: they end at their next resumption once this component is destroyed.
void AutomationManager::OnDestroy() {
    if (blackHoleFlag) blackHoleFlag->RemoveCallBack({this, &AutomationManager::SwitchBlackHole});
    GameEvents::Current().loaded.Remove({this, &AutomationManager::Loaded});
    isCalculate = false;
    ReleaseInstance(InstanceSlot<AutomationManager>(), *this);
}

void AutomationManager::Loaded() {
    blackHoleFlag = FlagHandle(blackHoleFlagID).Get();
    blackHoleFlag->AddCallBack({this, &AutomationManager::SwitchBlackHole});
    blackHoleFlag->CallBack();
    FindThresholdFlags();
    StartRoutine([this](engine::CancellationToken ct) { return AutoLevelUp(ct); });
}

// Found here, on the main loop, so that the worker's tests only read them.
void AutomationManager::FindThresholdFlags() {
    for (FlagCount& unlock : unlocks) {
        unlock.flag = FlagHandle(unlock.id);
        unlock.flag.Get();
    }
}

void AutomationManager::SwitchBlackHole(const BigInteger& value) {
    const bool open = value > 1;
    if (blackHole) blackHole->SetActive(open);
    IsBlackHoleOpen = open;
    BlackHoleUpdate.Invoke(open);
}

// Spread over frames, one small step each, so that no frame of the game's start does much.
engine::Routine AutomationManager::AutoLevelUp(engine::CancellationToken ct) {
    co_await engine::WaitSeconds(1, ct);
    AddSunAndOneOffGroups();
    std::vector<StoreList> cropGroups;
    for (std::int32_t group = 0; group < cropGroupCount; ++group) {
        cropGroups.emplace_back();
        co_await engine::NextFrame(ct);
    }
    // A copy: the frames between crops may see a reload refill the registries.
    const std::vector<DropData*> crops = Registries::Current().crops;
    for (const DropData* crop : crops) {
        AddCropStores(*crop, cropGroups);
        co_await engine::NextFrame(ct);
    }
    for (std::int32_t group = 0; group < cropGroupCount; ++group) {
        stores[group] = std::move(cropGroups[group]);
        co_await engine::NextFrame(ct);
    }
    StartRoutine([this](engine::CancellationToken cycle) { return CalculateTask(cycle); });
}

// A crop kind of a currency beyond the crop groups (Sun, Earth, Diamond) is in none.
void AutomationManager::AddCropStores(const DropData& crop, std::vector<StoreList>& cropGroups) {
    const std::int32_t group = CropGroupOf(crop.def.coinType);
    if (group >= cropGroupCount) return;
    cropGroups[group].insert(cropGroups[group].end(),
                             {crop.dropAmountShop.get(), crop.dropChanceShop.get(), crop.priceShop.get()});
}

void AutomationManager::AddSunAndOneOffGroups() {
    AddSunGroup();
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return;
    StoreList& oneOff = stores[oneOffGroup];
    for (Store* store : registries.stores) {
        if (IsUpgrade(*store) && store->Level() <= 0) oneOff.push_back(store);
    }
}

// As the Sun shop keeps its first store list: the last of the lists that names a store.
void AutomationManager::AddSunGroup() {
    for (const std::vector<std::string>& idList : sunStoreIdLists) {
        NamedStores named = StoresNamedBy(idList);
        if (!named.stores.empty()) stores[sunGroup] = std::move(named.stores);
    }
}

// The endless cycle. A pass that has begun runs to its end; isCalculate is asked only between two passes.
engine::Routine AutomationManager::CalculateTask(engine::CancellationToken ct) {
    cycleStarted = true;
    while (true) {
        inPass = true;
        for (std::int32_t group = oneOffGroup; group >= 0; --group) {
            const Picked picked = co_await PickStores(CheckOf(group, group == oneOffGroup));
            groupReached[group] = picked.reached;
            MarkLockedStoresNew(picked.locked);
            for (Store* store : picked.unlocked) {
                co_await engine::NextFrame(ct);
                const bool bought = co_await store->LevelUpToMax();
                if (bought && Registries::Current().sceneRunning) GameEvents::Current().slotUpdate.Invoke();
            }
        }
        inPass = false;
        co_await engine::WaitSeconds(1, ct);
        co_await engine::WaitUntil([this] { return isCalculate; }, ct);
    }
}

// An entry missing from `unlocks` or a group missing from `stores` leaves the check with an empty threshold
// or group, which picks nothing: a threshold without a flag is never reached.
AutomationManager::GroupCheck AutomationManager::CheckOf(std::int32_t group, bool startsPass) const {
    GroupCheck check;
    if (group < static_cast<std::int32_t>(unlocks.size())) check.unlock = unlocks[group];
    if (auto found = stores.find(group); found != stores.end()) check.group = found->second;
    check.oneOff = group == oneOffGroup;
    check.startsPass = startsPass;
    return check;
}

// On a worker: the flags and levels read here are guarded by their own locks, and nothing is written but the
// copies this task owns.
engine::Task<AutomationManager::Picked> AutomationManager::PickStores(GroupCheck check) {
    co_await engine::SwitchToWorker();
    if (check.startsPass) engine::Log::Info("Calculate");
    Picked picked;
    if (check.group.empty() || check.unlock.id.empty() || !check.unlock.IsAchieved()) co_return picked;
    picked.reached = true;
    for (Store* store : check.group) {
        if (!store->IsUnlockedWithoutMarking()) {
            picked.locked.push_back(store);
            continue;
        }
        if (check.oneOff && store->Level() > 0) continue;
        picked.unlocked.push_back(store);
    }
    co_return picked;
}

// The unlock test again, on the main loop, where it may write the new mark: a store that unlocked since the
// worker looked keeps its level.
void AutomationManager::MarkLockedStoresNew(const StoreList& locked) {
    for (Store* store : locked) store->IsUnlocked();
}
