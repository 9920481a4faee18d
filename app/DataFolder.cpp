/*
 * Finds the shipped data folder by walking up from the program's own folder until one holds
 * data/catalogue.json, and builds the paths of the shipped files from it. Only the catalogue is
 * known to exist; the other two paths are not tested.
 */
#include "app/DataFolder.h"

#include <system_error>

#include "app/ProgramFile.h"

std::optional<std::filesystem::path> FindShippedDataFolder() {
    const std::optional<std::filesystem::path> program = ProgramFile();
    if (!program) return std::nullopt;
    std::error_code error;
    for (std::filesystem::path folder = program->parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "data" / "catalogue.json", error)) return folder / "data";
        // The parent of a root folder is that root itself, so without this break an absolute path
        // would loop forever.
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
