#include "game/scene/PlatformServices.h"

#include "engine/services/Network.h"
#include "game/scene/GameScene.h"

PlatformServices::PlatformServices(const Options& options, std::uint32_t seed)
    : ads(options.ads.units, seed),
      reviews(options.reviewFails),
      settings(options.ads),
      networkReachable(options.networkReachable) {
    if (options.adFailureRate) ads.SetFailureRate(*options.adFailureRate);
}

// The engine holds the reachability, so it is set here, once the engine is there.
void PlatformServices::Provide(GameAssets& assets) {
    engine::Network::SetReachable(networkReachable);
    assets.ads = &ads;
    assets.adScreen = &ads;
    assets.adSettings = settings;
    assets.reviews = &reviews;
}
