#include "app/DataFolderClaim.h"

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "game/save/ExportFile.h"
#include "game/save/SaveStorage.h"
#include "game/settings/SettingsFile.h"
#include "game/stats/StatisticsFile.h"

namespace fs = std::filesystem;

namespace {

// What the game keeps in its data folder: the save, the settings, the statistics and the exported save with
// their backups, temporary and set-aside files, the log with its older files, and the lock.
bool IsFolderFile(const std::string& name) {
    for (const std::string kept :
         {std::string(SaveStorage::fileName), std::string(SettingsFile::fileName),
          std::string(StatisticsFile::fileName), std::string(export_file::fileName)}) {
        if (name == kept || name.starts_with(kept + ".")) return true;
    }
    return name == DataFolderLock::fileName || (name.starts_with("idlefarm.") && name.ends_with(".log"));
}

// Whether writing `output` would replace one of the folder's own files: by its name there (through links
// in the path too), or as another name of one that exists (a hard link).
bool ReplacesAFolderFile(const fs::path& output, const fs::path& folder) {
    std::error_code placeError, folderError;
    const fs::path place = fs::weakly_canonical(output, placeError);
    const fs::path home = fs::weakly_canonical(folder, folderError);
    if (!placeError && !folderError && place.parent_path() == home && IsFolderFile(place.filename().string()))
        return true;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code sameError;
        if (IsFolderFile(entry->path().filename().string()) &&
            fs::equivalent(output, entry->path(), sameError))
            return true;
    }
    return false;
}

// The option that names one of the folder's own files as an output, with that file; nothing when none does.
std::optional<std::string> OutputOverFolderFile(const CommandLine& commandLine, const fs::path& folder) {
    const std::vector<std::pair<const char*, const std::optional<fs::path>*>> outputs = {
        {"--report", &commandLine.report},
        {"--dump-ui", &commandLine.dumpUi},
        {"--dump-draw", &commandLine.dumpDraw},
        {"--screenshot", &commandLine.screenshot},
    };
    for (const auto& [option, file] : outputs) {
        if (*file && ReplacesAFolderFile(**file, folder))
            return fmt::format(
                "{}: {} would overwrite one of the data folder's own files (the save, its backup, the "
                "settings, the statistics, the exported save, the log or the lock); name another file",
                option, (*file)->string());
    }
    return std::nullopt;
}

// The lock, or nothing when another program holds it; a folder that cannot be locked is played unlocked.
std::optional<DataFolderLock> LockFolder(const fs::path& folder) {
    DataFolderLock lock = DataFolderLock::Take(folder);
    if (lock.outcome() == DataFolderLock::Outcome::HeldByAnother) {
        fmt::print(stderr, "idlefarm: another idlefarm is using {}\n", folder.string());
        return std::nullopt;
    }
    if (lock.outcome() == DataFolderLock::Outcome::Unavailable)
        engine::Log::Warning(
            fmt::format("{}: a second program on this data folder would not be stopped", lock.problem()));
    return lock;
}

}  // namespace

std::optional<DataFolderLock> ClaimDataFolder(const CommandLine& commandLine) {
    if (commandLine.dataDirectory) engine::DataDirectory::Set(*commandLine.dataDirectory);
    const fs::path& folder = engine::DataDirectory::Path();
    if (const auto problem = OutputOverFolderFile(commandLine, folder)) {
        fmt::print(stderr, "idlefarm: {}\n", *problem);
        return std::nullopt;
    }
    if (auto error = engine::DataDirectory::Ensure()) {
        engine::Log::Warning(*error);
        return DataFolderLock::None(*error);
    }
    std::optional<DataFolderLock> lock = LockFolder(folder);
    if (!lock) return std::nullopt;
    if (const auto problem = SaveStorage(folder).NonRegularFile()) {
        fmt::print(stderr, "idlefarm: the save file {}; move it away to play\n", *problem);
        return std::nullopt;
    }
    engine::Log::OpenFile(folder / "idlefarm.log");
    return lock;
}
