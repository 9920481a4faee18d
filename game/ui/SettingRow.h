#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

// One row of the settings popup: the value of one setting in its child "Value", and two buttons that step
// it back and forth. A step applies at once and is written.
class SettingRow : public engine::Component {
public:
    std::string key;                // one of Settings::keys, checked at load
    engine::Text* value = nullptr;  // the child "Value"

    // Bound to the row's buttons.
    void Previous();
    void Next();

protected:
    void Awake() override;

private:
    void Step(int direction);
    void Show();
};
