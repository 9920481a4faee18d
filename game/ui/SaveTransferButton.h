#pragma once

#include <functional>

#include "engine/core/Component.h"

// The platform's export and import of the save (the browser page's popup), kept for the run; none where the
// platform has none.
struct SaveTransfer {
    std::function<void()> open;
};

// The interface's button that opens the export and import of the save where the platform has them (given as
// SaveTransfer::open); where it has none, the button hides itself.
class SaveTransferButton : public engine::Component {
public:
    void Open();

protected:
    void Awake() override;
};
