#include "game/save/SaveStorage.h"

#include <cerrno>
#include <ctime>
#include <mutex>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "game/save/FileIo.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

constexpr std::string_view kCorruptTag = ".corrupt-";
constexpr std::string_view kStartOverTag = ".before-start-over-";

// One writer or reader at a time across the process, whatever SaveStorage objects exist.
std::mutex& FilesMutex() {
    static std::mutex mutex;
    return mutex;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
    std::tm fields{};
    gmtime_r(&now, &fields);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", fields.tm_year + 1900, fields.tm_mon + 1,
                       fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
}

}  // namespace

// A second name for the file, which must not exist yet (EEXIST): a hard link, or a synced copy where the file
// system has none. Called with the files mutex held.
int SaveStorage::AddName(const fs::path& file, const fs::path& name) const {
    const int linkError = file_io::Link(file, name);
    if (!file_io::MeansNoHardLinks(linkError)) return linkError;
    if (!toldWithoutHardLinks) {
        Log::Warning(fmt::format("{} has no hard links ({}): the backup and files set aside are copies",
                                 file.parent_path().string(), std::generic_category().message(linkError)));
        toldWithoutHardLinks = true;
    }
    return file_io::CopySynced(file, name);
}

// Gives the file the name "<name><tag><UTC time>", with a counter when that name is taken, never replacing
// anything, then removes the old name.
std::variant<fs::path, std::string> SaveStorage::MoveAside(const fs::path& file, std::string_view tag) const {
    const fs::path stem = WithSuffix(file, std::string(tag) + UtcStamp());
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path target = attempt == 1 ? stem : WithSuffix(stem, fmt::format("-{}", attempt));
        const int error = AddName(file, target);
        if (error == EEXIST) continue;
        if (error != 0) return file_io::Describe("set aside", file, error);
        file_io::Remove(file);
        return target;
    }
    return "cannot set aside " + file.string() + ": too many files set aside this second";
}

// An unreadable file goes aside as "<name>.corrupt-<UTC time>". The new path, or nothing (logged) when it
// could not be moved.
std::optional<fs::path> SaveStorage::SetAside(const fs::path& file) const {
    auto moved = MoveAside(file, kCorruptTag);
    if (auto* target = std::get_if<fs::path>(&moved)) return *target;
    Log::Error(std::get<std::string>(moved));
    return std::nullopt;
}

SaveStorage::StartOver SaveStorage::SetAsideForStartOver() {
    std::lock_guard lock(FilesMutex());
    StartOver result;
    for (const fs::path& file : {BackupPath(), FilePath()}) {
        std::error_code error;
        if (!fs::exists(fs::symlink_status(file, error))) continue;
        auto moved = MoveAside(file, kStartOverTag);
        if (auto* problem = std::get_if<std::string>(&moved)) {
            result.problem = *problem;
            return result;
        }
        result.setAside.push_back(std::get<fs::path>(moved));
    }
    return result;
}

namespace {

bool HasSetAsideFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with(SaveStorage::fileName) && name.find(kCorruptTag) != std::string::npos)
            return true;
    }
    return false;
}

// One file's try: whether it was there, its text when it could be read and used, and what the reader said.
struct Attempt {
    bool exists = false;
    std::optional<std::string> text;
    SaveStorage::Verdict verdict;

    bool HoldsAGame() const { return text && !verdict.startsNewGame; }
};

std::string NonRegularProblem(const fs::path& file, std::string_view kind) {
    return fmt::format("{} is {}, not a regular file", file.string(), kind);
}

Attempt TryFile(const fs::path& file, const SaveStorage::Check& check) {
    if (const auto kind = file_io::NonRegularKind(file))
        return {true, std::nullopt, {NonRegularProblem(file, *kind)}};
    std::string text;
    if (const int error = file_io::ReadAll(file, text)) {
        // A folder that does not exist (or is a file) holds no save either.
        if (error == ENOENT || error == ENOTDIR) return {};
        return {true, std::nullopt, {file_io::Describe("read", file, error)}};
    }
    SaveStorage::Verdict verdict = check(file, text);
    if (verdict.problem) return {true, std::nullopt, std::move(verdict)};
    return {true, std::move(text), std::move(verdict)};
}

// What became of one file, for the error line: "the save file data.json could not be read (...) and was set
// aside as data.json.corrupt-...".
std::string Story(std::string_view role, const fs::path& file, const Attempt& attempt,
                  const std::optional<fs::path>& aside) {
    const std::string name = file.filename().string();
    if (!attempt.exists) return fmt::format("{} {} was missing", role, name);
    const std::string fate = attempt.verdict.problem
                                 ? fmt::format("could not be read ({})", *attempt.verdict.problem)
                                 : std::string("would start a new game");
    if (!aside) return fmt::format("{} {} {} and could not be set aside", role, name, fate);
    return fmt::format("{} {} {} and was set aside as {}", role, name, fate, aside->filename().string());
}

void LogWarnings(const fs::path& file, const Attempt& attempt) {
    for (const std::string& warning : attempt.verdict.warnings)
        Log::Warning(fmt::format("{}: {}", file.filename().string(), warning));
}

// Why the folder can hold no save: it, or a folder above it, is a file. Nothing when it is a folder, or is
// missing, since the first save makes it.
std::optional<std::string> UnusableFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (error == std::errc::no_such_file_or_directory) return std::nullopt;
    if (error) return error.message();
    if (!fs::is_directory(status)) return "it is not a folder";
    return std::nullopt;
}

// A data folder that is a file holds no save either, but a new game there will not be kept: that is said,
// not a first start.
void LogFirstStart(const fs::path& folder) {
    if (const auto problem = UnusableFolder(folder)) {
        Log::Error(
            fmt::format("The data folder {} cannot hold a save ({}): a new game starts and cannot be kept",
                        folder.string(), *problem));
        return;
    }
    Log::Info("No save file yet in " + folder.string() + ": a new game starts");
}

}  // namespace

SaveStorage::SaveStorage(fs::path folder) : SaveStorage(std::move(folder), std::string(fileName)) {}

SaveStorage::SaveStorage(fs::path folder, std::string name)
    : folder(std::move(folder)), name(std::move(name)) {}

fs::path SaveStorage::FilePath() const {
    return folder / name;
}
fs::path SaveStorage::BackupPath() const {
    return WithSuffix(FilePath(), ".bak");
}
fs::path SaveStorage::TemporaryPath() const {
    return WithSuffix(FilePath(), ".tmp");
}

std::optional<std::string> SaveStorage::NonRegularFile() const {
    for (const fs::path& file : {FilePath(), BackupPath()}) {
        if (const auto kind = file_io::NonRegularKind(file)) return NonRegularProblem(file, *kind);
    }
    return std::nullopt;
}

bool SaveStorage::Write(std::string_view text) {
    return !WriteWithReason(text);
}

std::optional<std::string> SaveStorage::WriteWithReason(std::string_view text) {
    std::lock_guard lock(FilesMutex());
    std::optional<std::string> problem = WriteLocked(text);
    if (!problem) return std::nullopt;
    file_io::Remove(TemporaryPath());
    Log::Error("Saving failed: " + *problem);
    return problem;
}

std::optional<std::string> SaveStorage::WriteLocked(std::string_view text) const {
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) return "cannot create the folder " + folder.string() + ": " + folderError.message();
    // A temporary file left by a crash goes first: some file systems (fusefat) do not truncate on opening,
    // and a shorter save would keep the old one's tail.
    file_io::Remove(TemporaryPath());
    if (const int error = file_io::WriteSynced(TemporaryPath(), text)) {
        return file_io::Describe("write", TemporaryPath(), error);
    }
    if (auto problem = KeepCurrentAsBackup()) return problem;
    if (const int error = file_io::Rename(TemporaryPath(), FilePath())) {
        return file_io::Describe("replace", FilePath(), error);
    }
    if (const int error = file_io::SyncFolder(folder)) return file_io::Describe("sync", folder, error);
    return std::nullopt;
}

// The current file gets a second name first (a link, or a copy), which then replaces the backup: data.json
// itself never goes missing. Nothing to keep before the first save.
std::optional<std::string> SaveStorage::KeepCurrentAsBackup() const {
    const fs::path staged = WithSuffix(BackupPath(), ".tmp");
    file_io::Remove(staged);
    const int nameError = AddName(FilePath(), staged);
    if (nameError == ENOENT) return std::nullopt;
    if (nameError != 0) return file_io::Describe("keep the backup as", staged, nameError);
    const int renameError = file_io::Rename(staged, BackupPath());
    // Renaming a link over another link of the same file leaves the first one behind.
    file_io::Remove(staged);
    if (renameError != 0) return file_io::Describe("replace", BackupPath(), renameError);
    return std::nullopt;
}

SaveStorage::Reading SaveStorage::Read(const Check& check) {
    std::lock_guard lock(FilesMutex());
    Attempt current = TryFile(FilePath(), check);
    const auto readCurrent = [this, &current](std::string_view note) {
        file_io::Remove(TemporaryPath());
        Log::Info("Read the save file " + FilePath().string() + std::string(note));
        LogWarnings(FilePath(), current);
        return Reading{Outcome::Loaded, std::move(*current.text), FilePath(), {}};
    };
    if (current.HoldsAGame()) return readCurrent("");
    Attempt backup = TryFile(BackupPath(), check);
    // A new game in data.json gives way only to a backup that holds a game; else it starts as it is, and the
    // backup stays for the next save to replace.
    if (current.text && !backup.HoldsAGame()) return readCurrent(": it starts a new game");
    Reading reading;
    const std::optional<fs::path> currentAside = current.exists ? SetAside(FilePath()) : std::nullopt;
    if (currentAside) reading.setAside.push_back(*currentAside);
    const std::string currentStory = Story("The save file", FilePath(), current, currentAside);

    if (backup.text) {
        file_io::Remove(TemporaryPath());
        Log::Info("Restored the save from the backup " + BackupPath().string());
        Log::Error(fmt::format("{}; the backup {} was restored (in {})", currentStory,
                               BackupPath().filename().string(), folder.string()));
        LogWarnings(BackupPath(), backup);
        reading.outcome = Outcome::RestoredFromBackup;
        reading.text = std::move(*backup.text);
        reading.source = BackupPath();
        return reading;
    }
    const std::optional<fs::path> backupAside = backup.exists ? SetAside(BackupPath()) : std::nullopt;
    if (backupAside) reading.setAside.push_back(*backupAside);

    if (!current.exists && !backup.exists && !HasSetAsideFiles(folder)) {
        LogFirstStart(folder);
        reading.outcome = Outcome::FirstStart;
        return reading;
    }
    Log::Info("No save file could be read: a new game starts");
    Log::Error(fmt::format("{}; {}; no save could be restored (in {})", currentStory,
                           Story("the backup", BackupPath(), backup, backupAside), folder.string()));
    reading.outcome = Outcome::NothingReadable;
    return reading;
}
