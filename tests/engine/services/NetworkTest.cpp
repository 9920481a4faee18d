/*
 * Checks that reachability starts as true and follows SetReachable; being process-wide, it is left
 * true at the end.
 */
#include "engine/services/Network.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Network, IsReachableUntilToldOtherwise) {
    EXPECT_TRUE(Network::IsReachable());
    Network::SetReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetReachable(true);
    EXPECT_TRUE(Network::IsReachable());
}

}  // namespace
}  // namespace engine
