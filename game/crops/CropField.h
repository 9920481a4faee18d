#pragma once

#include "engine/math/Vector.h"
#include "game/core/GameContext.h"

class DropData;

// What a crop kind asks of the field it drops on: plants on it, the floating text of a sale, and the count of
// plants on it. The game manager owns the field's templates and its count, so it answers while it lives; with
// no game scene there is no field, and a crop drops nothing and shows nothing.
class CropField {
public:
    virtual ~CropField() = default;

    // `amount` plants of the kind, each giant with the chance `giantChance`.
    virtual void DropPlants(DropData& data, float amount, float giantChance) = 0;
    // The floating text of a sale at the plant's position.
    virtual void ShowSale(DropData& data, engine::Vector3 position, bool isGiant) = 0;
    // A plant has left the field for its sale.
    virtual void PlantSold() = 0;

    // The field of the running scene; nullptr between scenes.
    static CropField*& Current() { return GameContext::Current().Get<Installed>().field; }

private:
    struct Installed {
        CropField* field = nullptr;
    };
};
