#include "game/scene/PlatformServices.h"

#include "engine/services/Network.h"
#include "game/scene/GameScene.h"

PlatformServices::PlatformServices(const Options& options, std::uint32_t seed)
    : ads(options.ads.units, seed), reviews(options.reviewFails), settings(options.ads) {
    if (options.adFailureRate) ads.SetFailureRate(*options.adFailureRate);
    engine::Network::SetReachable(options.networkReachable);
}

void PlatformServices::Provide(GameAssets& assets) {
    assets.ads = &ads;
    assets.adScreen = &ads;
    assets.adSettings = settings;
    assets.reviews = &reviews;
}
