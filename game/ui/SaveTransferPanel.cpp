#include "game/ui/SaveTransferPanel.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameContext.h"
#include "game/save/ExportFile.h"
#include "game/save/SaveManager.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/SaveTransferButton.h"
#include "game/ui/SaveTransferTexts.h"

namespace {

std::string Refusal(std::string_view problem) {
    return fmt::format(save_transfer_texts::notImported, problem);
}

// The import itself, once confirmed: what the player is told.
std::string ImportAndSay(const std::string& text) {
    SaveManager* manager = SaveManager::instance();
    if (!manager) return Refusal("the game is not running");
    if (std::optional<std::string> problem = manager->Import(text)) return Refusal(*problem);
    return std::string(save_transfer_texts::imported);
}

std::filesystem::path DataFolder() {
    SaveManager* manager = SaveManager::instance();
    return manager ? manager->WritePath() : std::filesystem::path();
}

}  // namespace

void SaveTransferPanel::Awake() {
    if (GameContext::Current().Get<SaveTransfer>().open) gameObject().SetActive(false);
}

void SaveTransferPanel::CopySave() {
    SaveManager* manager = SaveManager::instance();
    if (!manager) return;
    const bool copied = engine::Engine::Current().platform().SetClipboardText(manager->ExportText());
    Tell(std::string(copied ? save_transfer_texts::copied : save_transfer_texts::notCopied));
}

void SaveTransferPanel::PasteSave() {
    std::optional<std::string> text = engine::Engine::Current().platform().ClipboardText();
    if (!text || text->empty()) {
        Tell(Refusal("the clipboard holds no text; copy a save first"));
        return;
    }
    AskToImport(std::move(*text));
}

void SaveTransferPanel::ExportFile() {
    SaveManager* manager = SaveManager::instance();
    if (!manager) return;
    const std::filesystem::path folder = DataFolder();
    if (std::optional<std::string> problem = export_file::Write(folder, manager->ExportText())) {
        Tell(fmt::format(save_transfer_texts::notExported, *problem));
        return;
    }
    Tell(fmt::format(save_transfer_texts::exported, export_file::fileName));
}

void SaveTransferPanel::ImportFile() {
    std::string problem;
    std::optional<std::string> text = export_file::Read(DataFolder(), problem);
    if (!text) {
        Tell(Refusal(problem));
        return;
    }
    AskToImport(std::move(*text));
}

// The confirm popup outlives this panel (it replaces the settings popup), so its button holds the text and
// the template, never this component.
void SaveTransferPanel::AskToImport(std::string text) const {
    if (text.size() > SaveManager::maxImportBytes) {
        Tell(ImportAndSay(text));
        return;
    }
    PopupWindow* confirm = PopupWindow::Create(importConfirm);
    if (!confirm || !confirm->button1) return;
    confirm->button1->onClick.Add(
        engine::Callback<>::Keyed(confirm, 0, [message = messagePopup, text = std::move(text)] {
            PopupWindow::CreateWithMainText(message, ImportAndSay(text));
        }));
}

void SaveTransferPanel::Tell(const std::string& text) const {
    PopupWindow::CreateWithMainText(messagePopup, text);
}
