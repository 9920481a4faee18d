#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "game/core/GameContext.h"
#include "game/crops/SaleTextArea.h"

class DropData;
namespace engine {
class GameObject;
class SpriteLibrary;
}  // namespace engine

// What crops ask of the field they drop on: a crop kind its plants and the floating texts of its sales, a
// plant and a sale text their objects and pictures, and the count of plants on it. The game manager owns the
// field's templates, its pictures and its count, so it answers while it lives; with no game scene there is no
// field, and a crop drops nothing and shows nothing.
class CropField {
public:
    virtual ~CropField() = default;

    // `amount` plants of the kind, each giant with the chance `giantChance`.
    virtual void DropPlants(DropData& data, float amount, float giantChance) = 0;
    // The floating text of a sale at the plant's position; sales of one coin close together share one.
    virtual void ShowSale(DropData& data, engine::Vector3 position, bool isGiant) = 0;
    // Where sale texts may be drawn now; none while there is no camera to place them with.
    virtual std::optional<SaleTextArea> SaleTextBounds() = 0;
    // A plant has left the field for its sale.
    virtual void PlantSold() = 0;

    // A new plant object from the field's template under the field's parent for plants; nullptr while either
    // is missing.
    virtual engine::GameObject* NewPlantObject() = 0;
    // A plant has been set up on the field.
    virtual void PlantAdded() = 0;
    // A new sale text from the field's template under its parent for effects; nullptr while either is
    // missing.
    virtual engine::GameObject* NewSaleTextObject() = 0;
    // The pictures that crops and coins name; nullptr while there are none.
    virtual engine::SpriteLibrary* Pictures() = 0;

    // The field of the running scene; nullptr between scenes.
    static CropField*& Current() { return GameContext::Current().Get<Installed>().field; }

private:
    struct Installed {
        CropField* field = nullptr;
    };
};
