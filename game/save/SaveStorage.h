#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The save file on disk, kept so that a save is never lost: "data.json" in one folder, with the save before
// it as "data.json.bak".
//
// A write goes to "data.json.tmp" and is synced; the current file then becomes the backup through a second
// name, a hard link or, on a file system without hard links (FAT), a synced copy, renamed over the backup (so
// "data.json" exists at every instant); and the new file is renamed over it. A failed step leaves the
// previous files as they were and is logged; the caller plays on and tries again at its next save.
//
// A read takes "data.json", else the backup. A file that cannot be read or used is never deleted: it is set
// aside as "<name>.corrupt-<UTC time>" (and a save the player starts over from as
// "<name>.before-start-over-<UTC time>"). A "data.json" that would start a new game gives way to a backup
// that holds one. One reader or writer at a time in the process.
class SaveStorage {
public:
    enum class Outcome {
        FirstStart,          // no save, no backup and no file set aside before
        Loaded,              // data.json was read
        RestoredFromBackup,  // data.json was missing, unreadable or a new game; the backup was read
        NothingReadable,     // what there was has been set aside; a new game must start
    };

    struct Reading {
        Outcome outcome = Outcome::FirstStart;
        std::string text;                             // the text read, when one was
        std::filesystem::path source;                 // the file it came from
        std::vector<std::filesystem::path> setAside;  // unreadable files, under their new names
    };

    // What the reader makes of one file's text.
    struct Verdict {
        std::optional<std::string> problem;      // why it cannot be used; nothing when it can
        bool startsNewGame = false;              // usable, but holds no game to go on with
        std::vector<std::string> warnings = {};  // oddities of a usable text, logged when it is the one read
    };
    using Check = std::function<Verdict(const std::filesystem::path& file, const std::string& text)>;

    static constexpr std::string_view fileName = "data.json";

    explicit SaveStorage(std::filesystem::path folder);
    // Another file kept the same way in the folder ("settings.json"), with its own backup and temporary file.
    SaveStorage(std::filesystem::path folder, std::string name);

    const std::filesystem::path& Folder() const { return folder; }

    std::filesystem::path FilePath() const;
    std::filesystem::path BackupPath() const;
    std::filesystem::path TemporaryPath() const;

    // Why the save cannot be kept in the folder at all: "data.json" or its backup is there but is not a
    // regular file (a folder, a FIFO, a device), which no save could read or replace. Nothing when each is a
    // file or missing.
    std::optional<std::string> NonRegularFile() const;

    // Creates the folder when it is missing. False, with the failure logged, when the save was not written.
    bool Write(std::string_view text);
    // As Write; the reason the text was not written, or nothing.
    std::optional<std::string> WriteWithReason(std::string_view text);
    Reading Read(const Check& check);

    // What a start over did with the files of the game it replaces.
    struct StartOver {
        std::vector<std::filesystem::path> setAside;  // under their new names
        std::optional<std::string> problem;           // why a file could not be moved
    };
    // Sets the backup, then the file, aside as "<name>.before-start-over-<UTC time>" for a new game to take
    // their place: the backup too, since a new game's file gives way to a backup that holds a game. The
    // backup goes first, so a kill between the two leaves the file to play on from. Missing files are left
    // out; a file that could not be moved stops the rest.
    StartOver SetAsideForStartOver();

private:
    // The reason the save was not written, or nothing.
    std::optional<std::string> WriteLocked(std::string_view text) const;
    std::optional<std::string> KeepCurrentAsBackup() const;
    int AddName(const std::filesystem::path& file, const std::filesystem::path& name) const;
    std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) const;
    // The new path, or why the file could not be moved.
    std::variant<std::filesystem::path, std::string> MoveAside(const std::filesystem::path& file,
                                                               std::string_view tag) const;

    std::filesystem::path folder;
    std::string name;
    mutable bool toldWithoutHardLinks = false;  // the log says once that the folder has no hard links
};
