#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "game/core/CatalogueIds.h"
#include "game/core/Delays.h"
#include "game/core/GameContext.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/services/ReviewManager.h"

namespace {
constexpr float periodicSaveSeconds = 60;
constexpr float tickSeconds = 5;
constexpr float reviewDelaySeconds = 60;
}  // namespace

GameManager* GameManager::instance() {
    return GameContext::Current().gameManager;
}
std::map<CoinType, Coin*>& GameManager::Coin() {
    return GameContext::Current().coins;
}
std::map<std::string, DropData*, std::less<>>& GameManager::DropData() {
    return GameContext::Current().dropDatas;
}
engine::CallbackList<>& GameManager::Save() {
    return GameContext::Current().save;
}
engine::CallbackList<>& GameManager::Load() {
    return GameContext::Current().load;
}
engine::CallbackList<>& GameManager::Loaded() {
    return GameContext::Current().loaded;
}
engine::CallbackList<>& GameManager::UIUpdate() {
    return GameContext::Current().uiUpdate;
}
engine::CallbackList<>& GameManager::OnInitialize() {
    return GameContext::Current().onInitialize;
}

Coin* GameManager::FindCoin(CoinType type) {
    const auto& registry = Coin();
    auto found = registry.find(type);
    return found == registry.end() ? nullptr : found->second;
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (!TakeInstance(GameContext::Current().gameManager, *this)) return;
    BuildRegistries();
}

// Coins outlive the scene, so their lists may still hold handlers of the previous scene.
void GameManager::BuildRegistries() {
    for (::Coin* coin : coins) {
        coin->OnUpdateAmount.Clear();
        coin->OnUpdateUnlock.Clear();
    }
    auto& coinRegistry = Coin();
    coinRegistry.clear();
    DropData().clear();
    for (::Coin* coin : coins) coinRegistry.emplace(coin->type, coin);
    stores.clear();
    RegisterCropKinds();
    const std::vector<Store*> shopStores = gameData->ShopStores();
    stores.insert(stores.end(), shopStores.begin(), shopStores.end());
    allAdMod = nullptr;
    for (Store* store : stores) {
        if (store->id != CatalogueIds::adStoreId) continue;
        allAdMod = store;
        break;
    }
}

// The first crop kind with an id wins; a later one with the same id is not registered.
void GameManager::RegisterCropKinds() {
    auto& registry = DropData();
    for (auto& crop : gameData->dropDatas) {
        if (!registry.emplace(crop->id, crop.get()).second) continue;
        stores.push_back(crop->dropAmountShop.get());
        stores.push_back(crop->dropChanceShop.get());
        stores.push_back(crop->priceShop.get());
        crop->InitializeMods();
    }
}

void GameManager::Start() {
    StartRoutine([this](engine::CancellationToken token) -> engine::Routine {
        RunStartRoutine();
        co_await engine::NextFrame(token);
        if (OfflineManager* offline = OfflineManager::instance()) offline->Focused();
        engine::Log::Info("load complete");
    });
}

void GameManager::RunStartRoutine() {
    Load().Invoke();
    Loaded().Invoke();
    for (Store* store : stores) store->OnLoaded();
    UIUpdate().Invoke();
    LoadAchievements();
    AchievementNotificationUpdate();
    CheckDailyButton();
}

// In catalogue order, after the save is read: the achievements follow the flags of the list just read.
void GameManager::LoadAchievements() {
    for (auto& achievement : gameData->achievements) achievement->Loaded();
}

// A scene without a badge has nothing to refresh; one without an achievement tab does not gate its badge.
void GameManager::AchievementNotificationUpdate() {
    if (!achievementNotification) return;
    if (achievementTab && !Screens::Current().IsUnlocked(*achievementTab)) {
        achievementNotification->SetEnabled(false);
        return;
    }
    const auto& achievements = gameData->achievements;
    achievementNotification->SetEnabled(
        std::any_of(achievements.begin(), achievements.end(),
                    [](const auto& achievement) { return achievement->IsCurrentAchieveCanClaim(); }));
}

void GameManager::CheckDailyButton() {
    Screens::Current().CheckDailyButton();
}

void GameManager::OnDestroy() {
    ReleaseInstance(GameContext::Current().gameManager, *this);
}

void GameManager::InitializeDatas() {
    OnInitialize().Invoke();
    for (::Coin* coin : coins) coin->OnInitialize();
    for (Store* store : stores) store->OnInitialize();
}

void GameManager::ReadyToReview() {
    reviewRequest = true;
    Extensions::Extension::DelaySecond(*this, reviewDelaySeconds, [this] {
        if (!reviewRequest) return;
        reviewRequest = false;
        if (ReviewManager* review = ReviewManager::instance()) review->RequestReview();
    });
}

void GameManager::AddCallBack(engine::CallbackList<>& action, const engine::Callback<>& addAction) {
    if (action.IsEmpty()) {
        action.Add(addAction);
        engine::Log::Info("null + added");
    } else if (action.Contains(addAction)) {
        engine::Log::Info("contains");
    } else {
        action.Add(addAction);
        engine::Log::Info("added");
    }
}

void GameManager::Update() {
    if (developerMode) ApplyDeveloperKeys();
    RunPeriodicSave();
    RunPriceBoost();
    RunDrops();
    RunFiveSecondTick();
}

// At most one key acts per frame: the first that applies, in this order.
void GameManager::ApplyDeveloperKeys() {
    using engine::Input;
    using engine::Key;
    if (Input::GetKeyDown(Key::A)) {
        if (SaveManager* saveManager = SaveManager::instance()) saveManager->SaveNewFile();
    } else if (Input::GetKey(Key::D)) {
        if (::Coin* diamond = FindCoin(CoinType::Diamond)) diamond->AddAmount(50);
    } else if (Input::GetKeyDown(Key::S)) {
        Save().Invoke();
    } else if (Input::GetKeyDown(Key::L)) {
        Load().Invoke();
    } else if (Input::GetKeyDown(Key::R)) {
        if (::Coin* earth = FindCoin(CoinType::Earth)) earth->AddAmount(100000000);
    } else if (Input::GetKeyDown(Key::Q)) {
        for (::Coin* coin : coins) coin->AddAmount(50000);
    }
}

void GameManager::RunPeriodicSave() {
    if (time > 0) {
        time -= engine::Time::deltaTime();
        return;
    }
    time = periodicSaveSeconds;
    CheckDailyButton();
    AchievementNotificationUpdate();
    Save().Invoke();
}

// The boost store's level is decided every frame: 1 while boost time remains, including the frame it reaches
// 0. It is set only when it changes: every crop's price cache follows that store, and would be emptied each
// frame for the same level.
void GameManager::RunPriceBoost() {
    if (!allAdMod) return;
    float& remaining = PlayerData::Current().priceAdRemainingTime;
    const std::int32_t boosted = remaining >= 0 ? 1 : 0;
    if (remaining >= 0) remaining -= engine::Time::deltaTime();
    if (allAdMod->Level() != boosted) allAdMod->SetLevel(boosted);
}

// With exactly maxDrops plants on the field drops still happen; only above it do they stop. A quit lets the
// sales under way end before it saves, and new crops would only bring more.
void GameManager::RunDrops() {
    if (DropsCount > maxDrops || engine::Application::isQuitting()) return;
    for (auto& crop : gameData->dropDatas) crop->DropCalculate(engine::Time::deltaTime());
}

void GameManager::RunFiveSecondTick() {
    if (countFive < tickSeconds) {
        countFive += engine::Time::deltaTime();
        return;
    }
    fiveSeconds.Invoke();
    countFive = 0;
}
