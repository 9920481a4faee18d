#include "engine/services/Network.h"

#include <gtest/gtest.h>

#include "engine/context/EngineContext.h"

namespace engine {
namespace {

TEST(Network, IsReachableUntilToldOtherwise) {
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetReachable(true);
    EXPECT_TRUE(Network::IsReachable());
}

TEST(Network, EachEngineContextStartsReachableAndKeepsItsOwn) {
    const EngineContext outer;
    Network::SetReachable(false);
    {
        const EngineContext inner;
        EXPECT_TRUE(Network::IsReachable());
    }
    EXPECT_FALSE(Network::IsReachable());
}

}  // namespace
}  // namespace engine
