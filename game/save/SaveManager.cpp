#include "game/save/SaveManager.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Time.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/core/GameEvents.h"
#include "game/core/Registries.h"
#include "game/core/SingleInstance.h"
#include "game/economy/NewGame.h"
#include "game/economy/Store.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveRun.h"
#include "game/save/SaveStorage.h"

using engine::Log;

namespace {

// After this many failed saves in a row the player is told that progress is not being kept.
constexpr int kFailuresBeforeWarning = 3;
SaveFallback& Fallback() {
    return SaveRun::Current().saveFallback;
}

// A flag whose id is a store's holds that store's level. Without a game scene no flag is one.
SaveFile::LevelFlagIds LevelFlagIds() {
    SaveFile::LevelFlagIds ids;
    const Registries& registries = Registries::Current();
    if (!registries.sceneRunning) return ids;
    for (const Store* store : registries.stores) {
        if (store) ids.insert(store->def.id);
    }
    return ids;
}

}  // namespace

SaveManager* SaveManager::instance() {
    return InstanceSlot<SaveManager>();
}

int SaveManager::totalSavesWritten() {
    return SaveRun::Current().savesWritten;
}

bool SaveManager::LastSaveFailed() {
    return Fallback().lastWriteFailed;
}

int SaveManager::ConsecutiveSaveFailures() const {
    return Fallback().consecutiveFailures;
}

void SaveManager::Awake() {
    if (!TakeInstance(InstanceSlot<SaveManager>(), *this)) return;
    ::PlayerData::SetCurrent(playerData);
    if (playerData) {
        OnLoaded.Add(engine::Callback<>(playerData, &::PlayerData::OnLoaded));
        OnSaving.Add(engine::Callback<>(playerData, &::PlayerData::OnSaving));
    } else {
        Log::Error("The save manager has no player data");
    }
    GameEvents::Current().save.Add(engine::Callback<>(this, &SaveManager::Save));
    GameEvents::Current().load.Add(engine::Callback<>(this, &SaveManager::Load));
}

// Unscaled time: a purchase made just before the game loses focus is saved by the focus save, and one made
// while time stands still must still reach the disk.
void SaveManager::Update() {
    std::optional<float>& due = SaveRun::Current().saveSoonIn;
    if (!due || instance() != this) return;
    *due -= engine::Time::unscaledDeltaTime();
    if (*due <= 0) GameEvents::Current().save.Invoke();
}

void SaveManager::OnDestroy() {
    if (instance() != this) return;
    GameEvents::Current().save.Remove(engine::Callback<>(this, &SaveManager::Save));
    GameEvents::Current().load.Remove(engine::Callback<>(this, &SaveManager::Load));
    ReleaseInstance(InstanceSlot<SaveManager>(), *this);
}

void SaveManager::Save() {
    if (!playerData) return;
    SaveRun::Current().saveSoonIn.reset();
    OnSaving.Invoke();
    SaveFallback& fallback = Fallback();
    fallback.lastText = SaveFile::ToText(*playerData);
    if (Storage().Write(fallback.lastText)) {
        fallback.lastWriteFailed = false;
        fallback.consecutiveFailures = 0;
        ++savesWritten;
        ++SaveRun::Current().savesWritten;
        Log::Info("Saved");
        return;
    }
    fallback.lastWriteFailed = true;
    ++fallback.consecutiveFailures;
    if (fallback.consecutiveFailures != kFailuresBeforeWarning) return;
    Log::Error(fmt::format("The game could not be saved {} times in a row: progress is not being kept",
                           fallback.consecutiveFailures));
    OnProblem.Invoke(Problem::SavesFailing);
}

void SaveManager::Load() {
    if (!playerData) return;
    if (Fallback().lastWriteFailed) {
        LoadFromMemory();
        return;
    }
    std::map<std::filesystem::path, SaveFile> read;  // by file: the storage picks the one to load
    const SaveFile::LevelFlagIds levelFlags = LevelFlagIds();
    const auto check = [&read, &levelFlags](const std::filesystem::path& file, const std::string& text) {
        std::string error;
        std::optional<SaveFile> parsed = SaveFile::Parse(text, error, levelFlags);
        if (!parsed) return SaveStorage::Verdict{error};
        SaveStorage::Verdict verdict{std::nullopt, parsed->StartsNewGame(), parsed->Warnings()};
        read.insert_or_assign(file, std::move(*parsed));
        return verdict;
    };
    const SaveStorage::Reading reading = Storage().Read(check);
    TellWhatTheReadingDid(reading);
    const bool nothingRead = reading.outcome == SaveStorage::Outcome::FirstStart ||
                             reading.outcome == SaveStorage::Outcome::NothingReadable;
    if (nothingRead && makingNewFile) {
        LoadFromMemory();
        return;
    }
    if (nothingRead) {
        SaveNewFile();
        return;
    }
    SaveFile& file = read.at(reading.source);
    if (file.HoldsNoLists() && !makingNewFile) {
        StartFirstGame(reading.source, std::move(file));
        return;
    }
    Apply(std::move(file));
}

// The file's other fields (the review moment, the price boost) stay, as a new game keeps them.
void SaveManager::StartFirstGame(const std::filesystem::path& source, SaveFile file) {
    Log::Info(
        fmt::format("The save file {} holds no coins, stores or flags: a new game starts", source.string()));
    std::move(file).ApplyTo(*playerData);
    SaveNewFile();
}

void SaveManager::SaveNewFile() {
    if (playerData) playerData->Initialize();
    ResetCoinsAndStores();
    OnNewGame.Invoke();
    makingNewFile = true;
    GameEvents::Current().save.Invoke();
    GameEvents::Current().load.Invoke();
    makingNewFile = false;
}

// Saves first so that the text is current; it is returned even when the write fails.
std::string SaveManager::ExportText() {
    Save();
    return Fallback().lastText;
}

std::optional<std::string> SaveManager::Import(std::string_view text) {
    if (!playerData) return "the game has no player data";
    if (text.size() > maxImportBytes)
        return fmt::format("this text is {} bytes long, longer than any save ({} at most)", text.size(),
                           maxImportBytes);
    std::string error;
    std::optional<SaveFile> parsed = SaveFile::Parse(text, error, LevelFlagIds());
    if (!parsed) return "this is not a save of the game: " + error;
    if (parsed->StartsNewGame()) return std::string("this save holds no game to go on with");
    if (!Storage().Write(text)) return std::string("the save could not be written; nothing was changed");
    SaveFallback& fallback = Fallback();
    fallback = SaveFallback{std::string(text), false, 0};
    ++savesWritten;
    ++SaveRun::Current().savesWritten;
    Log::Info("Imported a save");
    Apply(std::move(*parsed));
    OnImported.Invoke();
    return std::nullopt;
}

SaveStorage::StartOver SaveManager::StartOver() {
    if (!playerData) return {{}, "the game has no player data"};
    Save();
    if (Fallback().lastWriteFailed) return {{}, "the game could not be saved first"};
    SaveStorage::StartOver moved = Storage().SetAsideForStartOver();
    for (const std::filesystem::path& file : moved.setAside)
        Log::Info("Set aside " + file.string() + " to start over");
    if (moved.problem) {
        Log::Error("Starting over failed: " + *moved.problem);
        return moved;
    }
    SaveNewFile();
    return moved;
}

std::filesystem::path SaveManager::Path() const {
    return WritePath() / SaveStorage::fileName;
}

std::filesystem::path SaveManager::WritePath() const {
    return writeFolder.value_or(engine::DataDirectory::Path());
}

SaveStorage& SaveManager::Storage() const {
    std::optional<SaveStorage>& storage = SaveRun::Current().saveStorage;
    if (!storage || storage->Folder() != WritePath()) storage.emplace(WritePath());
    return *storage;
}

void SaveManager::SetWritePath(std::filesystem::path folder) {
    writeFolder = std::move(folder);
}

// If the text cannot be parsed, as when it is empty, the record stays as it is and neither
// OnLoading nor OnLoaded fires.
void SaveManager::LoadFromMemory() {
    std::string error;
    std::optional<SaveFile> kept = SaveFile::Parse(Fallback().lastText, error);
    if (!kept) {
        Log::Error("The save kept in memory could not be read: " + error);
        return;
    }
    Apply(std::move(*kept));
}

void SaveManager::TellWhatTheReadingDid(const SaveStorage::Reading& reading) {
    using Outcome = SaveStorage::Outcome;
    if (reading.outcome == Outcome::RestoredFromBackup) OnProblem.Invoke(Problem::BackupRestored);
    if (reading.outcome == Outcome::NothingReadable && !reading.setAside.empty())
        OnProblem.Invoke(Problem::SetAside);
}

// Needs playerData to be set, which Load and Import check first. OnLoaded must come after the
// fields are in place, as its listeners take their state from the record.
void SaveManager::Apply(SaveFile file) {
    OnLoading.Invoke();
    std::move(file).ApplyTo(*playerData);
    Log::Info("Loaded");
    OnLoaded.Invoke();
}
