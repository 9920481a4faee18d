#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/GameContext.h"
#include "game/settings/SettingsFile.h"

// The settings in force during a run, read from the data folder at the start. A run given settings on its
// command line plays with them and never writes the file, so a test or a tryout leaves the player's choices
// as they were.
class SettingsRun {
public:
    // A key and its value as the command line gives them: "sound", "40".
    using Override = std::pair<std::string, std::string>;

    static SettingsRun& Current() { return GameContext::Current().Get<SettingsRun>(); }
    // The settings in force; the defaults before a start.
    static const Settings& InForce() { return Current().file.settings; }

    // Reads settings.json in `folder` (warnings go to the log), then applies the overrides, which were
    // checked when the command line was read.
    void Start(std::filesystem::path folder, const std::vector<Override>& overrides);
    // Changes the settings at once and writes them, unless the command line set them.
    void Change(const std::function<void(Settings&)>& change);

    const std::filesystem::path& Folder() const { return folder; }
    int FilesWritten() const { return filesWritten; }  // for the page, which stores the folder after each

private:
    void Apply() const;

    SettingsFile file;
    std::filesystem::path folder;
    bool writes = true;
    int filesWritten = 0;
};
