#include "game/ui/SettingRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsRun.h"
#include "game/sound/AudioManager.h"

void SettingRow::Awake() {
    if (engine::GameObject* child = gameObject().FindChild("Value"))
        value = child->GetComponent<engine::Text>();
    Show();
}

void SettingRow::Previous() {
    Step(-1);
}

void SettingRow::Next() {
    Step(1);
}

// The tap sounds after the change, so that a sound turned up is heard at its new volume.
void SettingRow::Step(int direction) {
    SettingsRun::Current().Change([this, direction](Settings& settings) { settings.Step(key, direction); });
    Show();
    AudioManager::Play(AudioManager::tapSound);
}

void SettingRow::Show() {
    if (value) value->text = SettingsRun::InForce().Shown(key);
}
