#include "game/settings/SettingsRun.h"

#include "engine/services/Log.h"

void SettingsRun::Start(std::filesystem::path dataFolder, const std::vector<Override>& overrides) {
    folder = std::move(dataFolder);
    file = SettingsFile::Read(folder);
    for (const std::string& warning : file.warnings) engine::Log::Warning(warning);
    for (const auto& [key, value] : overrides) file.settings.SetText(key, value);
    writes = overrides.empty();
    Apply();
}

void SettingsRun::Change(const std::function<void(Settings&)>& change) {
    change(file.settings);
    Apply();
    if (!writes) return;
    if (file.Write(folder)) ++filesWritten;
}

// Only the notation is pushed; the other settings are read where they act, at the moment they act.
void SettingsRun::Apply() const {
    SetDisplayNotation(file.settings.notation);
}
