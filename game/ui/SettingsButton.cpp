#include "game/ui/SettingsButton.h"

#include <fmt/format.h>

#include "game/settings/BuildVersion.h"
#include "game/settings/SettingsRun.h"
#include "game/sound/AudioManager.h"
#include "game/ui/PopupWindow.h"

void SettingsButton::Open() {
    PopupWindow* window = PopupWindow::Create(popup);
    if (!window) return;
    AudioManager::Play(AudioManager::tapSound);
    window->SetMainText(AboutText());
}

std::string SettingsButton::AboutText() {
    return fmt::format("Version {}\nData folder {}", BuildVersion(),
                       SettingsRun::Current().Folder().string());
}
