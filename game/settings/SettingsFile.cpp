#include "game/settings/SettingsFile.h"

#include <cerrno>

#include <fmt/format.h>

#include "game/save/FileIo.h"
#include "game/save/SaveStorage.h"

namespace fs = std::filesystem;

SettingsFile SettingsFile::Read(const fs::path& folder) {
    const fs::path file = folder / fileName;
    std::string text;
    const int error = file_io::ReadAll(file, text);
    if (error == ENOENT || error == ENOTDIR) return {};
    if (error != 0) {
        SettingsFile defaults;
        defaults.warnings.push_back(file_io::Describe("read", file, error) +
                                    ": the settings are the defaults");
        return defaults;
    }
    return Parse(file, text);
}

SettingsFile SettingsFile::Parse(const fs::path& file, const std::string& text) {
    SettingsFile read;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) {
        read.warnings.push_back(
            fmt::format("{} is not a JSON object: the settings are the defaults", file.string()));
        return read;
    }
    for (const auto& [key, value] : json.items()) {
        if (!Settings::IsKey(key)) {
            read.unknownKeys[key] = value;
            continue;
        }
        if (const auto problem = read.settings.Set(key, nlohmann::json(value)))
            read.warnings.push_back(
                fmt::format("{}: {} {}: it keeps its default", file.string(), key, *problem));
    }
    return read;
}

std::string SettingsFile::Text() const {
    nlohmann::ordered_json json = settings.ToJson();
    for (const auto& [key, value] : unknownKeys.items()) json[key] = value;
    return json.dump(2) + "\n";
}

bool SettingsFile::Write(const fs::path& folder) const {
    return SaveStorage(folder, std::string(fileName)).Write(Text());
}
