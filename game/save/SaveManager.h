#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/CallbackList.h"
#include "engine/core/Component.h"
#include "game/save/SaveStorage.h"

class PlayerData;
class SaveFile;

// The component that writes the player data to the save file and reads it back, one per game scene. It makes
// its player data the current one for the flag registry, and answers the game manager's Save and Load lists.
//
// A save that cannot be written is logged and tried again at the next save; meanwhile a Load plays on from
// the text of the last save in memory rather than from the disk. That text is kept in the game context, so a
// reload of the scene plays on from it too. A save file that cannot be read is set aside and the backup
// taken; with neither, a new game starts. Main loop only.
class SaveManager : public engine::Component {
public:
    // What the player is told about the save.
    enum class Problem {
        SetAside,        // the save could not be read and was set aside; a new game started
        BackupRestored,  // the save was missing or could not be read; the backup was taken
        SavesFailing,    // saves keep failing: progress is not being kept
    };

    // The live save manager; none between scenes.
    static SaveManager* instance();
    // Saves that reached the disk over the whole run, also after the scene is gone (the headless report).
    static int totalSavesWritten();
    // Whether the run's last save attempt failed (then the progress since the last good save is not kept).
    static bool LastSaveFailed();

    engine::CallbackList<> OnLoading;  // before the saved state is applied
    engine::CallbackList<> OnLoaded;   // after it is applied; the player data's OnLoaded comes first
    engine::CallbackList<> OnSaving;   // before the record is written; the player data's OnSaving comes first
    // Raised at a load that set the save aside or took the backup, and once when saves have failed three
    // times in a row (again only after a save has succeeded).
    engine::CallbackList<Problem> OnProblem;
    engine::CallbackList<> OnNewGame;    // a new game was made, before it is written
    engine::CallbackList<> OnImported;   // another save was imported and loaded in place of this one
    ::PlayerData* playerData = nullptr;  // designer reference, set before Awake
    int savesWritten = 0;                // saves of this manager that reached the disk

    ::PlayerData* PlayerData() const { return playerData; }

    void Save();
    void Load();
    // A new game: resets the record and the game, writes it and reads it back.
    void SaveNewFile();
    // The save text of the game as it stands: it is saved first.
    std::string ExportText();
    // Plays on from another save text (one the player exported): it is checked as a load checks the file,
    // written in place of the save (which becomes the backup, as at every save), and loaded. A text that
    // cannot be read, that holds no game, or that cannot be written changes nothing: the reason is returned.
    std::optional<std::string> Import(std::string_view text);
    // A new game in place of this one, which is kept: the game is saved, its save and backup are set aside
    // (SaveStorage::SetAsideForStartOver), and a new game is made. When the game cannot be saved first or a
    // file cannot be set aside, no new game starts: the problem says why.
    SaveStorage::StartOver StartOver();

    // Longer texts are refused by Import: a save of the whole catalogue is far shorter.
    static constexpr std::size_t maxImportBytes = 4 * 1024 * 1024;

    std::filesystem::path Path() const;
    // The data directory, unless a folder was set here.
    std::filesystem::path WritePath() const;
    void SetWritePath(std::filesystem::path folder);
    // Saves in a row that could not be written; 0 after one that was.
    int ConsecutiveSaveFailures() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The files of the save in the write folder, one for the run.
    SaveStorage& Storage() const;
    void LoadFromMemory();
    // A file that holds nothing of a game: a new game, as when there is no file.
    void StartFirstGame(const std::filesystem::path& source, SaveFile file);
    void Apply(SaveFile file);
    void TellWhatTheReadingDid(const SaveStorage::Reading& reading);

    std::optional<std::filesystem::path> writeFolder;
    bool makingNewFile = false;  // a new game that cannot be read back plays on from memory
};
