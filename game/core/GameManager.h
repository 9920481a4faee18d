#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/GameEvents.h"
#include "game/crops/CropField.h"
#include "game/crops/SaleTexts.h"
#include "game/economy/CoinType.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class Coin;
class DropData;
class GameData;
class Store;
struct RunRecords;
class Tab;

// The component at the centre of the game scene. At creation it builds the registries in which every other
// part looks up coins, crop kinds and stores; before the first frame its start routine loads the save and
// lets every subscriber take its saved state; every frame it drives the developer keys, the periodic save,
// the price boost, the crop drops (until the application quits) and the five-second tick. Its callback lists,
// reached through static accessors and kept in the game context, are where the subsystems meet.
class GameManager : public engine::Component, public CropField {
public:
    // The live game manager; none between scenes.
    static GameManager* instance();
    // One set for the whole run, kept in the game context; they outlive reloads of the game scene.
    static std::map<CoinType, ::Coin*>& Coin();                          // every currency by type
    static std::map<std::string, ::DropData*, std::less<>>& DropData();  // every crop kind by id
    // The currency of this type; nullptr when the catalogue has none.
    static ::Coin* FindCoin(CoinType type);
    static engine::CallbackList<>& Save();          // write the save file now
    static engine::CallbackList<>& Load();          // read the save file now
    static engine::CallbackList<>& Loaded();        // saved state has been applied
    static engine::CallbackList<>& UIUpdate();      // refresh what is shown
    static engine::CallbackList<>& OnInitialize();  // reset to a new game

    // Designer fields, set by the scene before Awake.
    engine::GameObject* dropsParent = nullptr;   // parent of crop objects
    GameData* gameData = nullptr;                // the catalogue's achievements
    RunRecords* records = nullptr;               // the run's crop kinds and stores it plays
    engine::Template plantTemplate;              // the crop object on the field
    engine::Template coinPopupTemplate;          // the floating sale text
    std::vector<engine::Template> rowTemplates;  // store rows: any store, Amount, Chance, Price
    engine::SpriteLibrary* sprites = nullptr;    // the pictures that crops and coins name
    engine::GameObject* effectParent = nullptr;  // parent of popups and effects
    engine::RectTransform* coinBar = nullptr;    // sale texts stay below it; none: the screen's top
    engine::RectTransform* tabBar = nullptr;     // sale texts stay above it; none: the screen's bottom
    std::vector<::Coin*> coins;                  // all currencies, in designer order
    std::int32_t maxDrops = 300;
    bool developerMode = false;  // the developer keys act only then (one of them replaces the save)
    engine::Image* achievementNotification = nullptr;  // the badge on the achievement button
    Tab* achievementTab = nullptr;                     // its unlock gates the badge

    // Run-time fields.
    std::int32_t DropsCount = 0;                                            // crop objects now on the field
    engine::CallbackList<> fiveSeconds;                                     // raised every five seconds
    engine::CallbackList<>& SlotUpdate = GameEvents::Current().slotUpdate;  // refresh the store row texts
    float countFive = 0;        // seconds since fiveSeconds was last raised
    float time = 60;            // seconds until the next periodic save
    Store* allAdMod = nullptr;  // the store "AllModAd": level 1 while the ad price boost runs
    bool reviewRequest = false;
    SaleTexts saleTexts;  // the field's sale texts now up

    // Every store in registration order: the crops' own, then the shops'.
    const std::vector<Store*>& Stores() const;
    std::int32_t MaxDrops() const { return maxDrops; }

    // Resets every coin and store to a new game.
    void InitializeDatas();
    // Refreshes the achievement badge: hidden while the achievement tab is locked, else shown exactly when
    // some achievement of the catalogue can claim its current tier. The game manager does so at start-up once
    // every achievement is loaded and at every periodic save; the achievement screen when it is shown and
    // after each claim.
    void AchievementNotificationUpdate();

    // Asks for a store review 60 seconds from now; a second call meanwhile makes no second request.
    void ReadyToReview();

    // Adds `addAction` to `action` unless it is there, logging "null + added", "contains" or "added".
    static void AddCallBack(engine::CallbackList<>& action, const engine::Callback<>& addAction);

    // The field that crops drop on: its plants, its sale texts, its count.
    void DropPlants(::DropData& data, float amount, float giantChance) override;
    void ShowSale(::DropData& data, engine::Vector3 position, bool isGiant) override;
    std::optional<SaleTextArea> SaleTextBounds() override;
    void PlantSold() override;
    engine::GameObject* NewPlantObject() override;
    void PlantAdded() override;
    engine::GameObject* NewSaleTextObject() override;
    engine::SpriteLibrary* Pictures() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildRegistries();
    void RegisterCropKinds();
    void RunStartRoutine();
    void LoadAchievements();
    void CheckDailyButton();
    void ApplyDeveloperKeys();
    void RunPeriodicSave();
    void RunPriceBoost();
    void RunDrops();
    void RunFiveSecondTick();
};
