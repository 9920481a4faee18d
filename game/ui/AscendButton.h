#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"
#include "game/core/ActionCall.h"

namespace engine {
class Image;
}
class Flag;

// The button of an ascension row. It is grey while the ascension cannot be offered (its unlocker is not
// bought in this run, or an ascension is under way), and a press then tells why instead of opening the
// popup; once offered it is white and runs its designer-bound calls.
class AscendButton : public engine::Component {
public:
    // Designer fields.
    std::string unlockFlagID;  // the unlocker's flag: "SunCoinUnlocker", "EarthCoinUnlocker"
    std::string lockedNotice;  // told when pressed while the ascension cannot be offered
    ActionList ascend;         // what an offered press runs: the popup of the ascension

    engine::Image* image = nullptr;  // the button's own image

    // Bound to the button.
    void OnClick();
    void UpdateFlag(const engine::BigInteger& score);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Paint();

    std::shared_ptr<Flag> watchedFlag;  // the unlocker's flag, whose purchase turns the button white
};
