#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// The settings popup's buttons that carry the save to and from the system clipboard and the export file
// (export_file) in the data folder. Each tells the player what it did in a message popup; an import asks
// first, since it replaces the farm. Where the platform has its own export and import (SaveTransfer, the
// page's popup) the buttons hide.
class SaveTransferPanel : public engine::Component {
public:
    // Designer fields.
    engine::Template messagePopup;   // a message popup with one button
    engine::Template importConfirm;  // asks whether to play on from the save: "Button1" imports

    // Bound to the buttons.
    void CopySave();
    void PasteSave();
    void ExportFile();
    void ImportFile();

protected:
    void Awake() override;

private:
    // The import of `text` once the player confirms; a text that can be no save is refused at once.
    void AskToImport(std::string text) const;
    void Tell(const std::string& text) const;
};
