#include "game/save/SaveManager.h"

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/core/GameManager.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveStorage.h"

using engine::Log;

namespace {

// After this many failed saves in a row the player is told that progress is not being kept.
constexpr int kFailuresBeforeWarning = 3;

}  // namespace

SaveManager* SaveManager::instance = nullptr;

void SaveManager::Awake() {
    if (instance && instance != this) {
        Log::Error("There are two instance");
        engine::Destroy(*this);
        return;
    }
    instance = this;
    ::PlayerData::SetCurrent(playerData);
    if (playerData) {
        OnLoaded.Add(engine::Callback<>(playerData, &::PlayerData::OnLoaded));
        OnSaving.Add(engine::Callback<>(playerData, &::PlayerData::OnSaving));
    } else {
        Log::Error("The save manager has no player data");
    }
    GameManager::Save.Add(engine::Callback<>(this, &SaveManager::Save));
    GameManager::Load.Add(engine::Callback<>(this, &SaveManager::Load));
}

void SaveManager::OnDestroy() {
    if (instance != this) return;
    GameManager::Save.Remove(engine::Callback<>(this, &SaveManager::Save));
    GameManager::Load.Remove(engine::Callback<>(this, &SaveManager::Load));
    instance = nullptr;
}

void SaveManager::Save() {
    if (!playerData) return;
    OnSaving.Invoke();
    lastText = SaveFile::ToText(*playerData);
    if (SaveStorage(WritePath()).Write(lastText)) {
        lastWriteFailed = false;
        lastSaveOfRunFailed = false;
        consecutiveFailures = 0;
        ++savesWritten;
        ++totalSavesWritten;
        Log::Info("Saved");
        return;
    }
    lastWriteFailed = true;
    lastSaveOfRunFailed = true;
    ++consecutiveFailures;
    if (consecutiveFailures != kFailuresBeforeWarning) return;
    Log::Error(fmt::format("The game could not be saved {} times in a row: progress is not being kept",
                           consecutiveFailures));
}

void SaveManager::Load() {
    if (!playerData) return;
    if (lastWriteFailed) {
        LoadFromMemory();
        return;
    }
    std::optional<SaveFile> read;
    const auto check = [&read](const std::string& text) -> std::optional<std::string> {
        std::string error;
        read = SaveFile::Parse(text, error);
        if (!read) return error;
        return std::nullopt;
    };
    const SaveStorage::Reading reading = SaveStorage(WritePath()).Read(check);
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
    Apply(std::move(*read));
}

void SaveManager::SaveNewFile() {
    if (playerData) playerData->Initialize();
    if (GameManager::instance) GameManager::instance->InitializeDatas();
    makingNewFile = true;
    GameManager::Save.Invoke();
    GameManager::Load.Invoke();
    makingNewFile = false;
}

std::filesystem::path SaveManager::Path() const {
    return WritePath() / SaveStorage::fileName;
}

std::filesystem::path SaveManager::WritePath() const {
    return writeFolder.value_or(engine::DataDirectory::Path());
}

void SaveManager::SetWritePath(std::filesystem::path folder) {
    writeFolder = std::move(folder);
}

void SaveManager::LoadFromMemory() {
    std::string error;
    std::optional<SaveFile> kept = SaveFile::Parse(lastText, error);
    if (!kept) {
        Log::Error("The save kept in memory could not be read: " + error);
        return;
    }
    Apply(std::move(*kept));
}

void SaveManager::Apply(SaveFile file) {
    OnLoading.Invoke();
    std::move(file).ApplyTo(*playerData);
    Log::Info("Loaded");
    OnLoaded.Invoke();
}
