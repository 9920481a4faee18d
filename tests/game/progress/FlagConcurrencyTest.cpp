#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/progress/Flag.h"

using engine::BigInteger;

namespace {

// The main loop adds while workers read: every reader sees a value that only grows and snapshots that never
// fall behind it.
TEST(FlagConcurrency, WorkersReadWhileTheMainLoopWrites) {
    constexpr int kAdds = 20000;
    Flag flag("Sales");
    std::atomic<bool> done{false};
    std::atomic<int> inconsistencies{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            BigInteger last;
            while (!done.load()) {
                const BigInteger score = flag.Score();
                if (score < last || flag.EarthScore() < score || flag.AchievedScore() < score)
                    ++inconsistencies;
                last = score;
            }
        });
    }
    for (int i = 0; i < kAdds; ++i) flag.AddFlag(1);
    done = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(inconsistencies.load(), 0);
    EXPECT_EQ(flag.Score(), kAdds);
    EXPECT_EQ(flag.SunScore(), kAdds);
}

}  // namespace
