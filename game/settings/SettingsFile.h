#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/settings/Settings.h"

// settings.json beside the save in the data folder: a JSON object of the settings' keys. It is written as
// crash-safely as the save, through the save's storage. Reading never fails: a missing file means the
// defaults, and a file or a value that cannot be used means the defaults for what it held, each said in a
// warning that names the file and the key. Keys this version does not know are kept and written back, so
// that a newer version's settings survive a run of an older one.
struct SettingsFile {
    static constexpr std::string_view fileName = "settings.json";

    Settings settings;
    nlohmann::ordered_json unknownKeys = nlohmann::ordered_json::object();
    std::vector<std::string> warnings;  // what could not be used, one line each, naming the file

    static SettingsFile Read(const std::filesystem::path& folder);
    static SettingsFile Parse(const std::filesystem::path& file, const std::string& text);
    // False, with the failure logged, when the file was not written.
    bool Write(const std::filesystem::path& folder) const;
    std::string Text() const;
};
