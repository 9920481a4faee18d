#include "game/ui/StartOverButton.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveStorage.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/SaveTransferTexts.h"

namespace {

// What the player is told once the start over is done or refused. The save is the last file set aside.
std::string StartOverAndSay() {
    SaveManager* manager = SaveManager::instance();
    if (!manager) return fmt::format(save_transfer_texts::notStartedOver, "the game is not running");
    const SaveStorage::StartOver done = manager->StartOver();
    if (done.problem) return fmt::format(save_transfer_texts::notStartedOver, *done.problem);
    if (done.setAside.empty()) return std::string(save_transfer_texts::startedOverWithoutSave);
    return fmt::format(save_transfer_texts::startedOver, done.setAside.back().filename().string());
}

}  // namespace

// The confirm popup replaces the settings popup and this button with it, so its button holds only the
// message template.
void StartOverButton::Ask() {
    PopupWindow* window = PopupWindow::Create(confirm);
    if (!window || !window->button1) return;
    window->button1->onClick.Add(engine::Callback<>::Keyed(window, 0, [message = messagePopup] {
        PopupWindow::CreateWithMainText(message, StartOverAndSay());
    }));
}
