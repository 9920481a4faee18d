#include "game/ui/StatisticsButton.h"

#include "game/sound/AudioManager.h"
#include "game/ui/PopupWindow.h"

void StatisticsButton::Open() {
    if (!PopupWindow::Create(popup)) return;
    AudioManager::Play(AudioManager::tapSound);
}
