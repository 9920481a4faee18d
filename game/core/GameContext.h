#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/services/Clock.h"
#include "game/core/ActionRegistry.h"
#include "game/core/InvariantCounts.h"
#include "game/core/Screens.h"
#include "game/crops/FieldStatistics.h"
#include "game/economy/CoinType.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFallback.h"
#include "game/save/SaveMessages.h"
#include "game/save/SaveStorage.h"
#include "game/services/EventObject.h"
#include "game/services/ServiceStatistics.h"

class AdManager;
class AscensionManager;
class AudioManager;
class AutomationManager;
class Coin;
class DropData;
class GameManager;
class OfflineManager;
class PlayerController;
class PopupWindow;
class ReviewManager;
class SaveManager;
class SceneLoadManager;
class Tab;
class UIManager;

// Everything of the game that there is one of per run of the program: the single managers of the game scene,
// the game manager's registries and callback lists, the current player data, the field counts and the rest.
// The game reaches these through the static accessors of their owners (GameManager::instance(),
// GameManager::Coin(), PlayerData::Current(), ...), which read the current context; a new manager is one
// more field here.
//
// The program makes one context, and so does each test: making one makes it current, destroying it puts the
// one before it back, so a test starts from a fresh run in one step. What outlives a reload of the game
// scene lives here; the managers' pointers belong to the scene, and each manager clears its own at
// destruction.
class GameContext {
public:
    GameContext();
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The current context; there must be one. Safe from any thread.
    static GameContext& Current();

    // The single managers of the game scene; none while there is no scene.
    GameManager* gameManager = nullptr;
    SaveManager* saveManager = nullptr;
    PlayerController* playerController = nullptr;
    AudioManager* audioManager = nullptr;
    UIManager* uiManager = nullptr;
    AscensionManager* ascensionManager = nullptr;
    OfflineManager* offlineManager = nullptr;
    AutomationManager* automationManager = nullptr;
    SceneLoadManager* sceneLoadManager = nullptr;
    AdManager* adManager = nullptr;
    ReviewManager* reviewManager = nullptr;

    // The platform's export and import of the save (the browser page's popup); none where it has none.
    std::function<void()> openSaveTransfer;

    // The scene loader's curtain across the reload it covers: raised for a scene change and not yet
    // lowered, and the picture it shows.
    bool sceneChanged = false;
    std::int32_t loadImage = 0;

    // The absence under way, from the moment focus went (the player data's savedTime keeps it, since no save
    // moves it meanwhile) to its payment by the scene that sees the return. A return while an ascension
    // replaces the scene is kept, so that the next scene pays the time away and not the curtain's.
    struct Absence {
        bool unfocused = false;
        std::optional<engine::Clock::TimePoint> returned;
    };
    Absence absence;

    // What the interface shows when a subsystem asks: the scene's assembly installs the interface's door.
    std::unique_ptr<Screens> screens = Screens::Nothing();

    // The popup on screen, and whether a popup has hidden the store panel.
    PopupWindow* popupWindow = nullptr;
    bool popupPanelDisabled = false;

    // The game manager's registries and callback lists.
    std::map<CoinType, Coin*> coins;                          // every currency by type
    std::map<std::string, DropData*, std::less<>> dropDatas;  // every crop kind by id
    engine::CallbackList<> save;                              // write the save file now
    engine::CallbackList<> load;                              // read the save file now
    engine::CallbackList<> loaded;                            // saved state has been applied
    engine::CallbackList<> uiUpdate;                          // refresh what is shown
    engine::CallbackList<> onInitialize;                      // reset to a new game
    engine::CallbackList<Tab*> onUpdateTab;                   // the UI manager's selected screen tab

    // The player data the flag registry acts on: set by the save manager on the main loop, read by workers
    // too. While there is none the flags go to the spare record, so the game survives the mistake.
    std::atomic<PlayerData*> playerData{nullptr};
    PlayerData sparePlayerData;
    std::atomic<bool> reportedNoPlayerData{false};  // the mistake is logged once

    SaveMessages saveMessages;  // what the player is told of a save in trouble, from the interface layout
    SaveFallback saveFallback;  // the last save's text while saves cannot be written
    // The save's files, kept for the run so that what they say once (a folder without hard links) is said
    // once a run, not at every save.
    std::optional<SaveStorage> saveStorage;
    int savesWritten = 0;             // saves that reached the disk over the whole run
    std::optional<float> saveSoonIn;  // seconds until the save that a purchase or a reward asked for

    // Purchases of many levels under way (they span frames), and whether an ascension is ending the run
    // (from its confirm until its scene is gone): it waits for those purchases and lets no new one start, so
    // that no level of the old run outlives its reset.
    std::atomic<int> purchasesUnderWay{0};
    bool ascending = false;

    FieldStatistics fieldStatistics;
    ServiceStatistics serviceStatistics;
    InvariantCounts invariantCounts;          // what was granted and paid, for the storm's checks
    ActionRegistry::Bindings actionBindings;  // the operations bound to designer actions, by name
    EventObject eventObject;

private:
    GameContext* previous;
};
