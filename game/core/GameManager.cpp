#include "game/core/GameManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CatalogueIds.h"
#include "game/core/Delays.h"
#include "game/core/GameData.h"
#include "game/core/GameEvents.h"
#include "game/core/Registries.h"
#include "game/core/RunRecords.h"
#include "game/core/Screens.h"
#include "game/core/SingleInstance.h"
#include "game/crops/Plant.h"
#include "game/economy/Coin.h"
#include "game/economy/NewGame.h"
#include "game/economy/Store.h"
#include "game/progress/OfflineManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveManager.h"
#include "game/services/ReviewManager.h"

namespace {
constexpr float periodicSaveSeconds = 60;
constexpr float tickSeconds = 5;
constexpr float reviewDelaySeconds = 60;
constexpr float saleTextSideMargin = 0.2f;  // world units, about 12 pixels of a 1080-wide screen
}  // namespace

GameManager* GameManager::instance() {
    return InstanceSlot<GameManager>();
}
std::map<CoinType, Coin*>& GameManager::Coin() {
    return Registries::Current().coins;
}
std::map<std::string, DropData*, std::less<>>& GameManager::DropData() {
    return Registries::Current().dropDatas;
}
engine::CallbackList<>& GameManager::Save() {
    return GameEvents::Current().save;
}
engine::CallbackList<>& GameManager::Load() {
    return GameEvents::Current().load;
}
engine::CallbackList<>& GameManager::Loaded() {
    return GameEvents::Current().loaded;
}
engine::CallbackList<>& GameManager::UIUpdate() {
    return GameEvents::Current().uiUpdate;
}
engine::CallbackList<>& GameManager::OnInitialize() {
    return GameEvents::Current().onInitialize;
}

Coin* GameManager::FindCoin(CoinType type) {
    return Registries::Current().FindCoin(type);
}

void GameManager::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (!TakeInstance(InstanceSlot<GameManager>(), *this)) return;
    CropField::Current() = this;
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
    for (::Coin* coin : coins) coinRegistry.emplace(coin->Type(), coin);
    Registries& registries = Registries::Current();
    registries.sceneRunning = true;
    registries.sceneCoins = coins;
    registries.records = records;
    registries.crops.clear();
    for (auto& crop : records->dropDatas) registries.crops.push_back(crop.get());
    registries.stores.clear();
    RegisterCropKinds();
    const std::vector<Store*> shopStores = records->ShopStores();
    registries.stores.insert(registries.stores.end(), shopStores.begin(), shopStores.end());
    allAdMod = nullptr;
    for (Store* store : registries.stores) {
        if (store->def.id != CatalogueIds::adStoreId) continue;
        allAdMod = store;
        break;
    }
}

// The first crop kind with an id wins; a later one with the same id is not registered.
void GameManager::RegisterCropKinds() {
    auto& registry = DropData();
    std::vector<Store*>& stores = Registries::Current().stores;
    for (auto& crop : records->dropDatas) {
        if (!registry.emplace(crop->ID(), crop.get()).second) continue;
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
    for (Store* store : Stores()) store->OnLoaded();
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

// The scene's lists go with the manager that registered them.
void GameManager::OnDestroy() {
    if (instance() != this) return;
    ReleaseInstance(InstanceSlot<GameManager>(), *this);
    CropField::Current() = nullptr;
    Registries& registries = Registries::Current();
    registries.sceneRunning = false;
    registries.sceneCoins.clear();
    registries.crops.clear();
    registries.stores.clear();
    registries.records = nullptr;
    SlotUpdate.Clear();
}

void GameManager::DropPlants(::DropData& data, float amount, float giantChance) {
    Plant::Create(data, amount, giantChance);
}

void GameManager::ShowSale(::DropData& data, engine::Vector3 position, bool isGiant) {
    saleTexts.Show(data, position, isGiant);
}

// The visible part of the screen is its safe area; a bar that is not shown leaves its edge to the screen. The
// sides keep a margin, for the glyphs that reach a little past the width a text is measured at.
std::optional<SaleTextArea> GameManager::SaleTextBounds() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::ScreenRect visible = engine::Screen::safeArea();
    float bottom = visible.y;
    float top = visible.y + visible.height;
    if (tabBar && tabBar->gameObject().activeInHierarchy()) {
        const engine::ScreenRect bar = tabBar->ScreenRectangle();
        bottom = std::max(bottom, bar.y + bar.height);
    }
    if (coinBar && coinBar->gameObject().activeInHierarchy())
        top = std::min(top, coinBar->ScreenRectangle().y);
    const engine::Vector3 low = camera->ScreenToWorldPoint({visible.x, bottom, 0});
    const engine::Vector3 high = camera->ScreenToWorldPoint({visible.x + visible.width, top, 0});
    return SaleTextArea{low.x + saleTextSideMargin, high.x - saleTextSideMargin, low.y, high.y};
}

void GameManager::PlantSold() {
    --DropsCount;
}

engine::GameObject* GameManager::NewPlantObject() {
    if (!plantTemplate.IsSet() || !dropsParent) return nullptr;
    return &plantTemplate.Instantiate(*dropsParent);
}

void GameManager::PlantAdded() {
    ++DropsCount;
}

engine::GameObject* GameManager::NewSaleTextObject() {
    if (!coinPopupTemplate.IsSet() || !effectParent) return nullptr;
    return &coinPopupTemplate.Instantiate(*effectParent);
}

engine::SpriteLibrary* GameManager::Pictures() {
    return sprites;
}

const std::vector<Store*>& GameManager::Stores() const {
    return Registries::Current().stores;
}

void GameManager::InitializeDatas() {
    ResetCoinsAndStores();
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
    for (auto& crop : records->dropDatas) crop->DropCalculate(engine::Time::deltaTime());
}

void GameManager::RunFiveSecondTick() {
    if (countFive < tickSeconds) {
        countFive += engine::Time::deltaTime();
        return;
    }
    fiveSeconds.Invoke();
    countFive = 0;
}
