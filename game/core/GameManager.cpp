#include "game/core/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "game/core/CatalogueIds.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"

GameManager* GameManager::instance = nullptr;
std::map<CoinType, Coin*> GameManager::Coin;
std::map<std::string, DropData*, std::less<>> GameManager::DropData;
engine::CallbackList<> GameManager::Save;
engine::CallbackList<> GameManager::Load;
engine::CallbackList<> GameManager::Loaded;
engine::CallbackList<> GameManager::UIUpdate;
engine::CallbackList<> GameManager::OnInitialize;

namespace {
constexpr float periodicSaveSeconds = 60;
constexpr float tickSeconds = 5;
}  // namespace

Coin* GameManager::FindCoin(CoinType type) {
    auto found = Coin.find(type);
    return found == Coin.end() ? nullptr : found->second;
}

void GameManager::ResetStatics() {
    instance = nullptr;
    Coin.clear();
    DropData.clear();
    Save.Clear();
    Load.Clear();
    Loaded.Clear();
    UIUpdate.Clear();
    OnInitialize.Clear();
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (instance) {
        engine::Log::Error("There are two instance");
        engine::Destroy(*this);
        return;
    }
    instance = this;
    BuildRegistries();
}

// Coins outlive the scene, so their lists may still hold handlers of the previous scene.
void GameManager::BuildRegistries() {
    for (::Coin* coin : coins) {
        coin->OnUpdateAmount.Clear();
        coin->OnUpdateUnlock.Clear();
    }
    Coin.clear();
    DropData.clear();
    for (::Coin* coin : coins) Coin.emplace(coin->type, coin);
    stores.clear();
    RegisterCropKinds();
    for (auto& store : gameData->shops) stores.push_back(store.get());
    for (auto& store : gameData->mods) stores.push_back(store.get());
    for (auto& upgrade : gameData->upgrades) {
        for (auto& store : upgrade->mods) stores.push_back(store.get());
    }
    for (auto& upgrade : gameData->upgrades) {
        for (auto& store : upgrade->events) stores.push_back(store.get());
    }
    allAdMod = nullptr;
    for (Store* store : stores) {
        if (store->id != CatalogueIds::adStoreId) continue;
        allAdMod = store;
        break;
    }
}

// The first crop kind with an id wins; a later one with the same id is not registered.
void GameManager::RegisterCropKinds() {
    for (auto& crop : gameData->dropDatas) {
        if (!DropData.emplace(crop->id, crop.get()).second) continue;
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
        engine::Log::Info("load complete");
    });
}

void GameManager::RunStartRoutine() {
    Load.Invoke();
    Loaded.Invoke();
    for (Store* store : stores) store->OnLoaded();
    UIUpdate.Invoke();
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameManager::InitializeDatas() {
    OnInitialize.Invoke();
    for (::Coin* coin : coins) coin->OnInitialize();
    for (Store* store : stores) store->OnInitialize();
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
        if (SaveManager::instance) SaveManager::instance->SaveNewFile();
    } else if (Input::GetKey(Key::D)) {
        if (::Coin* diamond = FindCoin(CoinType::Diamond)) diamond->AddAmount(50);
    } else if (Input::GetKeyDown(Key::S)) {
        Save.Invoke();
    } else if (Input::GetKeyDown(Key::L)) {
        Load.Invoke();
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
    Save.Invoke();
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
