#pragma once

#include "engine/core/Component.h"

// The interface's button that opens the export and import of the save where the platform has them (the
// browser page's popup, given as GameContext::openSaveTransfer); where it has none, the button hides itself.
class SaveTransferButton : public engine::Component {
public:
    void Open();

protected:
    void Awake() override;
};
