/*
 * Chooses the folder for the game's data and creates it on request. One process-wide choice,
 * guarded by a mutex, is filled by Set or by the first Path call, and Reset empties it. Ensure
 * goes through Path, so it also fixes the default if nothing was set.
 */
#include "engine/services/DataDirectory.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

struct Chosen {
    std::mutex mutex;
    std::optional<std::filesystem::path> folder;
};

// A function-local static is built on first use, and C++ makes that safe between threads.
Chosen& TheChosen() {
    static Chosen chosen;
    return chosen;
}

// An unset variable and an empty one mean the same to the XDG rules.
std::optional<std::filesystem::path> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::filesystem::path DataDirectory::Default() {
    // A relative value is skipped and the choice falls through to HOME.
    if (const auto dataHome = Variable("XDG_DATA_HOME"); dataHome && dataHome->is_absolute()) {
        return *dataHome / "idlefarm";
    }
    if (const auto home = Variable("HOME")) return *home / ".local" / "share" / "idlefarm";
    return "idlefarm-data";
}

void DataDirectory::Set(std::filesystem::path folder) {
    auto& chosen = TheChosen();
    std::lock_guard lock(chosen.mutex);
    chosen.folder = std::move(folder);
}

// The default is worked out once and kept, so the reference handed out stays valid.
const std::filesystem::path& DataDirectory::Path() {
    auto& chosen = TheChosen();
    std::lock_guard lock(chosen.mutex);
    // Later changes to the environment have no effect until Reset.
    if (!chosen.folder) chosen.folder = Default();
    return *chosen.folder;
}

std::optional<std::string> DataDirectory::Ensure() {
    const std::filesystem::path& folder = Path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The result of create_directories is not used, because it is false for a folder that already
    // exists too; the error code and is_directory decide instead.
    if (!error && std::filesystem::is_directory(folder, error)) return std::nullopt;
    const std::string reason = error ? error.message() : "it is not a folder";
    return "cannot create the data folder " + folder.string() + ": " + reason;
}

void DataDirectory::Reset() {
    auto& chosen = TheChosen();
    std::lock_guard lock(chosen.mutex);
    chosen.folder.reset();
}

}  // namespace engine
