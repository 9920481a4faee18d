#pragma once

#include "engine/core/Component.h"
#include "engine/math/BigInteger.h"

// The line over the field that tells a new player to touch the crops. It shows from a new game's start until
// the first plant is sold, by a touch or by the harvester, and then goes for good. A save decides by the
// crops' sold counts over all runs: a save in which any plant was ever sold shows no hint.
class FieldHint : public engine::Component {
public:
    // Told by every coin: a sale raises its coin first and its crop's sold count in the same step.
    void OnUpdateAmount(const engine::BigInteger& amount);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool AnyPlantSold();
    void OnGameLoaded();
    void Listen(bool listen);
    void Hide();

    bool amountChanged = false;  // a coin announced itself since the last look at the sold counts
};
