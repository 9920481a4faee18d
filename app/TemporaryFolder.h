#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A new, empty folder under the system's temporary folder, removed with everything in it at the end, so a
// run that must leave the player's save alone (a screenshot) has a data folder of its own.
class TemporaryFolder {
public:
    // None, with the reason in `problem`, when no folder can be made.
    static std::optional<TemporaryFolder> Make(std::string& problem);
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept : folder(std::move(other.folder)) {
        other.folder.clear();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    explicit TemporaryFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::filesystem::path folder;
};
