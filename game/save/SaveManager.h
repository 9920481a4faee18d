#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"

class PlayerData;
class SaveFile;

// The component that writes the player data to the save file and reads it back, one per game scene. It makes
// its player data the current one for the flag registry, and answers the game manager's Save and Load lists.
//
// A save that cannot be written is logged and tried again at the next save; meanwhile a Load plays on from
// the text of the last save in memory rather than from the disk. A save file that cannot be read is set aside
// and the backup taken; with neither, a new game starts. Main loop only.
class SaveManager : public engine::Component {
public:
    static SaveManager* instance;

    engine::CallbackList<> OnLoading;  // before the saved state is applied
    engine::CallbackList<> OnLoaded;   // after it is applied; the player data's OnLoaded comes first
    engine::CallbackList<> OnSaving;   // before the record is written; the player data's OnSaving comes first
    ::PlayerData* playerData = nullptr;       // designer reference, set before Awake
    int savesWritten = 0;                     // saves that reached the disk, for the headless report
    static inline int totalSavesWritten = 0;  // the same over the whole run, read after the scene is gone
    static inline bool lastSaveOfRunFailed = false;  // whether the run's last save attempt was not written

    ::PlayerData* PlayerData() const { return playerData; }

    void Save();
    void Load();
    // A new game: resets the record and the game, writes it and reads it back.
    void SaveNewFile();

    std::filesystem::path Path() const;
    // The data directory, unless a folder was set here.
    std::filesystem::path WritePath() const;
    void SetWritePath(std::filesystem::path folder);
    // Saves in a row that could not be written; 0 after one that was.
    int ConsecutiveSaveFailures() const { return consecutiveFailures; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadFromMemory();
    void Apply(SaveFile file);

    std::optional<std::filesystem::path> writeFolder;
    std::string lastText;          // the text of the last save attempted
    bool lastWriteFailed = false;  // then Load takes lastText instead of the disk
    bool makingNewFile = false;    // a new game that cannot be read back plays on from memory
    int consecutiveFailures = 0;
};
