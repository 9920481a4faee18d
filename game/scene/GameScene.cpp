#include "game/scene/GameScene.h"
#include "game/core/ActionRegistry.h"
#include "game/core/Screens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/InvariantCounts.h"
#include "game/core/RunRecords.h"
#include "game/core/SceneLoadManager.h"
#include "game/crops/CoinPopup.h"
#include "game/crops/Collector.h"
#include "game/crops/HarvesterWheel.h"
#include "game/crops/Plant.h"
#include "game/crops/PlayerController.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/AutomationManager.h"
#include "game/progress/OfflineManager.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRun.h"
#include "game/scene/Autoplay.h"
#include "game/scene/CameraSetting.h"
#include "game/scene/GameActions.h"
#include "game/scene/InterfaceBuilder.h"
#include "game/scene/PacingRecorder.h"
#include "game/scene/SaveOnQuit.h"
#include "game/scene/StormPlayer.h"
#include "game/scene/SunShop.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/EventObject.h"
#include "game/services/ReviewManager.h"
#include "game/services/ReviewPrompt.h"
#include "game/sound/AudioManager.h"
#include "game/stats/StatisticsKeeper.h"
#include "game/ui/BackKey.h"
#include "game/ui/InterfaceActions.h"
#include "game/ui/InterfaceScreens.h"
#include "game/ui/PopupQueue.h"
#include "game/ui/SaveProblemNotice.h"
#include "game/ui/SaveTransferButton.h"

namespace {

constexpr float wallThickness = 1;
constexpr const char* backgroundSprite = "field";
constexpr int backgroundSortingOrder = -100;  // behind every crop and sale text
constexpr const char* blackHoleSprite = "blackhole";
constexpr int blackHoleSortingOrder = -50;  // on the soil, under the crops
constexpr const char* harvesterSprite = "harvester";
constexpr int harvesterSortingOrder = -10;  // over the black hole, under the crops and their sale texts
constexpr const char* reviewPromptTemplate = "PopupWindowReview";  // the local review prompt's popup

engine::Template PlantTemplate(const SceneValues& values) {
    return engine::Template("Plant", [values](engine::GameObject& root) {
        root.AddComponent<engine::SpriteRenderer>();
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.mass = values.plantMass;
        body.linearDrag = values.plantLinearDrag;
        body.angularDrag = values.plantAngularDrag;
        body.gravityScale = values.plantGravityScale;
        body.layer = engine::Physics2D::NameToLayer("Plant");
        root.AddComponent<Plant>().minimumDrawnWidth = values.cropMinimumDrawnWidth;
    });
}

// The coin icon (a unit across) stands just left of where the amount starts, so neither hides the other.
engine::Template CoinPopupTemplate() {
    return engine::Template("CoinPopup", [](engine::GameObject& root) {
        engine::AddTextWithIcon(root).anchor = engine::TextMesh::Anchor::Left;
        root.FindChild(engine::TextMesh::iconName)->transform().SetLocalPosition({-0.55f, 0, 0});
        root.AddComponent<CoinPopup>();
    });
}

// One side of the box that keeps plants on the field: a long thin capsule, static.
void AddWall(engine::Scene& scene, engine::GameObject& field, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject& wall = scene.CreateObject("Wall", &field);
    wall.transform().SetLocalPosition(at);
    auto& shape = wall.AddComponent<engine::CapsuleCollider2D>();
    shape.direction =
        size.x > size.y ? engine::CapsuleDirection2D::Horizontal : engine::CapsuleDirection2D::Vertical;
    shape.size = size;
}

// The soil behind the crops, made to cover the view by the camera's setting.
engine::Transform& AddBackground(engine::Scene& scene, engine::SpriteLibrary& sprites) {
    engine::GameObject& background = scene.CreateObject("Background");
    auto& renderer = background.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprites.Get(backgroundSprite);
    renderer.sortingOrder = backgroundSortingOrder;
    return background.transform();
}

void AddField(engine::Scene& scene, const SceneValues& values, engine::SpriteLibrary& sprites) {
    engine::Transform& background = AddBackground(scene, sprites);
    engine::GameObject& field = scene.CreateObject("Field");
    float w = values.fieldHalfWidth + wallThickness / 2;
    float h = values.fieldHalfHeight + wallThickness / 2;
    AddWall(scene, field, {-w, 0, 0}, {wallThickness, 2 * h + wallThickness});
    AddWall(scene, field, {w, 0, 0}, {wallThickness, 2 * h + wallThickness});
    AddWall(scene, field, {0, -h, 0}, {2 * w + wallThickness, wallThickness});
    AddWall(scene, field, {0, h, 0}, {2 * w + wallThickness, wallThickness});
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().orthographicSize = values.cameraOrthographicSize;
    auto& setting = camera.AddComponent<CameraSetting>();
    setting.targets = {&background};
    setting.orthographicSize = values.cameraOrthographicSize;
    setting.fieldHalfSize = {values.fieldHalfWidth, values.fieldHalfHeight};
}

// The wheel is drawn as wide as the harvester's reach, so the player sees what it sells.
void AddHarvesterWheel(engine::Scene& scene, engine::GameObject& harvester, float reach,
                       engine::SpriteLibrary& sprites) {
    engine::GameObject& wheel = scene.CreateObject("Wheel", &harvester);
    auto& renderer = wheel.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprites.Get(harvesterSprite);
    renderer.sortingOrder = harvesterSortingOrder;
    if (renderer.sprite) {
        const float scale = 2 * reach / renderer.sprite->size().x;
        wheel.transform().SetLocalScale({scale, scale, 1});
    }
    wheel.AddComponent<HarvesterWheel>().rollingRadius = reach;
}

void AddHarvesters(engine::Scene& scene, const SceneValues& values, engine::SpriteLibrary& sprites) {
    auto& player = scene.CreateObject("PlayerController").AddComponent<PlayerController>();
    player.defaultRadius = values.defaultRadius;
    player.restoreFlag.id = values.restoreFlag.id;
    player.restoreFlag.score = values.restoreFlag.score;
    player.restoreFlag.type = values.restoreFlag.type;
    engine::GameObject& harvester = scene.CreateObject("Collector");
    harvester.transform().SetPosition({-12, 0, 0});
    scene.CreateObject("Point", &harvester).transform().SetLocalPosition({values.collectorPointOffset, 0, 0});
    auto& collector = harvester.AddComponent<Collector>();
    collector.radius = values.collectorRadius;
    collector.speed = values.collectorSpeed;
    AddHarvesterWheel(scene, harvester, values.collectorRadius, sprites);
}

// Clips by sound id: 0 tap, 1 refusal, 3 success, 5 harvest; the ids between have no caller.
void AddAudio(engine::Scene& scene, const std::filesystem::path& soundFolder) {
    engine::GameObject& object = scene.CreateObject("AudioManager");
    object.AddComponent<engine::AudioSource>();
    auto& audio = object.AddComponent<AudioManager>();
    for (const char* name : {"Tap", "Refusal", "Unused2", "Success", "Unused4", "Harvest"}) {
        audio.clips.push_back(soundFolder.empty() ? engine::AudioClip(name)
                                                  : engine::AudioClip::FromFolder(soundFolder, name));
    }
}

void AddSaveManager(engine::Scene& scene, GameAssets& assets) {
    auto& saveManager = scene.CreateObject("SaveManager").AddComponent<SaveManager>();
    saveManager.playerData = &assets.playerData;
    scene.CreateObject("StatisticsKeeper").AddComponent<StatisticsKeeper>().saveManager = &saveManager;
}

// A coin icon is one unit across beside a sale text on the field, however many pixels it is drawn with.
void SizeCoinIcon(engine::SpriteLibrary& sprites, const std::string& icon) {
    if (auto sprite = sprites.Get(icon)) sprites.SetPixelsPerUnit(icon, static_cast<float>(sprite->width()));
}

GameManager& AddGameManager(engine::Scene& scene, GameAssets& assets) {
    const SceneValues& values = assets.catalogue.scene;
    engine::GameObject& drops = scene.CreateObject("Drops");
    engine::GameObject& effects = scene.CreateObject("Effects");
    auto& gameManager = scene.CreateObject("GameManager").AddComponent<GameManager>();
    gameManager.gameData = &assets.catalogue.gameData;
    gameManager.records = &RunRecords::Current();
    gameManager.dropsParent = &drops;
    gameManager.effectParent = &effects;
    gameManager.plantTemplate = PlantTemplate(values);
    gameManager.coinPopupTemplate = CoinPopupTemplate();
    gameManager.sprites = &assets.sprites;
    for (const DropDataDef& crop : assets.catalogue.gameData.dropDatas) {
        for (const std::string& sprite : crop.sprites)
            assets.sprites.SetPixelsPerUnit(sprite, values.cropPixelsPerUnit);
    }
    for (auto& coin : RunRecords::Current().coins) {
        gameManager.coins.push_back(coin.get());
        SizeCoinIcon(assets.sprites, coin->def.icon);
    }
    gameManager.maxDrops = values.maxDrops;
    gameManager.developerMode = assets.developerMode;
    return gameManager;
}

// The popups nobody asked for wait in the queue; the local review prompt is one, drawn from the layout. The
// player's Back closes them.
void AddPopupQueue(engine::Scene& scene, const GameAssets& assets) {
    scene.CreateObject("PopupQueue").AddComponent<PopupQueue>();
    scene.CreateObject("BackKey").AddComponent<BackKey>();
    ReviewPrompt::SetTemplate(InterfaceTemplate(assets.interface, assets.catalogue, reviewPromptTemplate));
}

// Tells the player, with the layout's message popup and texts, what the save manager finds wrong.
void AddSaveProblemNotice(engine::Scene& scene) {
    auto& notice = scene.CreateObject("SaveProblemNotice").AddComponent<SaveProblemNotice>();
    notice.messagePanel = EventObject::Shared().messagePanel;
    notice.messages = SaveRun::Current().saveMessages;
}

// The managers the layout does not carry (none without an interface) come bare: no popups and no curtain.
void AddManagersTheLayoutLacks(engine::Scene& scene, const InterfaceLayout* layout) {
    auto lacks = [layout](std::string_view type) { return !layout || !layout->SceneCarries(type); };
    if (lacks("AscensionManager")) scene.CreateObject("AscensionManager").AddComponent<AscensionManager>();
    if (lacks("OfflineManager")) scene.CreateObject("OfflineManager").AddComponent<OfflineManager>();
    if (lacks("SceneLoadManager")) scene.CreateObject("SceneLoadManager").AddComponent<SceneLoadManager>();
}

// The automation's group thresholds come from the catalogue, its Sun group from the interface once that is
// built. Its black hole sits at the field's centre, behind the crops, hidden until the switch opens it.
AutomationManager& AddAutomation(engine::Scene& scene, const SceneValues& values,
                                 engine::SpriteLibrary& sprites) {
    auto& automation = scene.CreateObject("AutomationManager").AddComponent<AutomationManager>();
    for (const FlagThreshold& threshold : values.automationUnlocks) {
        FlagCount& unlock = automation.unlocks.emplace_back();
        unlock.id = threshold.id;
        unlock.score = threshold.score;
        unlock.type = threshold.type;
    }
    engine::GameObject& blackHole = scene.CreateObject("BlackHole");
    auto& renderer = blackHole.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprites.Get(blackHoleSprite);
    renderer.sortingOrder = blackHoleSortingOrder;
    blackHole.SetActive(false);
    automation.blackHole = &blackHole;
    return automation;
}

void AddServices(engine::Scene& scene, const GameAssets& assets) {
    auto& ads = scene.CreateObject("AdManager").AddComponent<AdManager>();
    ads.service = assets.ads;
    ads.eventObject = &EventObject::Shared();
    const AdSettings& settings = assets.adSettings;
    ads.onTest = settings.onTest;
    const auto unit = [&settings](AdType kind) {
        auto found = settings.unitIds.find(kind);
        return found == settings.unitIds.end() ? std::string() : found->second;
    };
    ads.dailyAndroidID = unit(AdType::Daily);
    ads.diamondAndroidID = unit(AdType::Diamond);
    ads.idleRewardAndroidID = unit(AdType::IdleReward);
    ads.priceAndroidID = unit(AdType::Price);
    scene.CreateObject("ReviewManager").AddComponent<ReviewManager>().service = assets.reviews;
    scene.CreateObject("AdScreen").AddComponent<AdOverlay>().network = assets.adScreen;
}

void AddPlayer(engine::Scene& scene, const GameAssets& assets) {
    if (!assets.autoplay) return;
    if (*assets.autoplay == PlayStyle::Storm) {
        auto& storm = scene.CreateObject("StormPlayer").AddComponent<StormPlayer>();
        storm.platform = assets.headless;
        storm.leave = assets.leave;
        storm.check = assets.invariants;
        return;
    }
    Autoplay& player = scene.CreateObject("Autoplay").AddComponent<Autoplay>();
    player.style = *assets.autoplay;
    player.leave = assets.leave;
}

// The subsystems reach the interface through the door and the action registry alone. Both are installed
// with every scene, one without a layout too: its popups have no template, so they log and open nothing.
void ConnectInterface() {
    Screens::Install(std::make_unique<InterfaceScreens>());
    BindInterfaceActions(GameContext::Current().Get<ActionRegistry::Bindings>());
}

}  // namespace

// The save manager and the player controller come before the game manager: its start routine raises Load,
// which the save manager answers, and the touch-radius stores find the player controller when they load.
// The ascension and offline managers are there by then too, from the layout with their popups or bare: the
// "SUN" and "EARTH" stores register with the first as they load, and the start routine pays the absence
// through the second. Everything wakes together once the scene is built. The review manager watches its
// milestones from the start routine's Loaded on. The interface comes last: its components reach the game
// manager when they wake.
void BuildGameScene(engine::Scene& scene, GameAssets& assets) {
    GameContext::Current().Get<InvariantCounts>().SceneBuilt();
    GameContext::Current().Get<SaveTransfer>().open = assets.openSaveTransfer;
    ConnectInterface();
    AddSaveManager(scene, assets);
    AddAudio(scene, assets.soundFolder);
    AddField(scene, assets.catalogue.scene, assets.sprites);
    AddHarvesters(scene, assets.catalogue.scene, assets.sprites);
    GameManager& gameManager = AddGameManager(scene, assets);
    AddManagersTheLayoutLacks(scene, assets.interface.get());
    AutomationManager& automation = AddAutomation(scene, assets.catalogue.scene, assets.sprites);
    AddServices(scene, assets);
    if (assets.interface) {
        BuildInterface(scene, assets.interface, assets.catalogue, gameManager);
        automation.sunStoreIdLists = SunShopFirstIdLists(scene);
        AddPopupQueue(scene, assets);
        AddSaveProblemNotice(scene);
    }
    scene.CreateObject("SaveOnQuit").AddComponent<SaveOnQuit>();
    AddPlayer(scene, assets);
    if (assets.pacing)
        scene.CreateObject("PacingRecorder").AddComponent<PacingRecorder>().record = assets.pacing;
}

void RegisterGameScene(engine::Engine& engine, GameAssets& assets) {
    BindGameActions();
    engine.RegisterScene(std::string(gameSceneName),
                         [&assets](engine::Scene& scene) { BuildGameScene(scene, assets); });
}
