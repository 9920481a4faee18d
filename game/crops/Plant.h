#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

class DropData;

// One crop object on the field: tossed on when its crop kind drops, it settles, may be giant, is pulled to
// the centre while the black hole is open, and is sold when a touch or the harvester reaches it. A plant is
// sold at most once: requests that come while its sale is under way are turned away. Its routines, the pull
// among them, end with it.
class Plant : public engine::Component {
public:
    DropData* Data = nullptr;
    bool isGiant = false;
    engine::Rigidbody2D* rigidbody = nullptr;
    bool protect = true;  // while true the plant cannot be sold
    // Designer-set: a plant whose picture would be narrower than this many world units is drawn this wide;
    // its collider keeps the plant's own size. 0 draws it at its size.
    float minimumDrawnWidth = 0;

    // Creates the plants of one drop, one every 0.1 s of game time: `amount` of them, a fraction left over
    // being the chance of one more; each is giant with the chance `giant`. The chain ends with the newest
    // plant.
    static void Create(DropData& data, float amount, float giant);
    void SetUp(DropData& data, bool giant);
    // Starts the sale unless the plant is protected or already being sold.
    void SellAsync();
    bool IsSelling() const { return selling; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> Sell();
    engine::Routine SetCC(engine::PolygonCollider2D* polygon, engine::CancellationToken token);
    engine::Routine Follow(engine::CancellationToken token);
    void ShowRandomSprite(DropData& data);
    void DrawAtLeastMinimumWidth(float size);

    bool selling = false;
};
