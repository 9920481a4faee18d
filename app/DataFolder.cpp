#include "app/DataFolder.h"

#include <system_error>

std::optional<std::filesystem::path> FindShippedDataFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "data" / "catalogue.json", error)) return folder / "data";
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindShippedCatalogue() {
    auto shipped = FindShippedDataFolder();
    if (!shipped) return std::nullopt;
    return *shipped / "catalogue.json";
}

std::optional<std::filesystem::path> FindShippedInterface() {
    auto shipped = FindShippedDataFolder();
    if (!shipped) return std::nullopt;
    return *shipped / "interface.json";
}

std::optional<std::filesystem::path> FindShippedAds() {
    auto shipped = FindShippedDataFolder();
    if (!shipped) return std::nullopt;
    return *shipped / "ads.json";
}
