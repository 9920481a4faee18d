#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "game/core/GameContext.h"
#include "game/progress/Flag.h"
#include "game/progress/FlagHandle.h"
#include "game/save/PlayerData.h"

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

// A store's first purchase check reads its unlock flag on a worker while loads and new games replace the
// list: each read gets a live flag of its id, and the last one the flag of the final list.
TEST(FlagConcurrency, HandlesReadOnWorkersWhileTheListIsReplaced) {
    constexpr int kReplacements = 2000;
    GameContext context;
    PlayerData data;
    PlayerData::SetCurrent(&data);
    const FlagHandle handle("Carrot");
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!done.load()) {
                const std::shared_ptr<Flag> flag = handle.Get();
                if (!flag || flag->ID() != "Carrot" || flag->Score() < 0) ++wrong;
            }
        });
    }
    for (int i = 1; i <= kReplacements; ++i) {
        if (i % 3 == 0) {
            data.flags.Clear();
            continue;
        }
        auto replacement = std::make_shared<Flag>("Carrot");
        replacement->SetScore(i);
        data.flags.Replace({std::make_shared<Flag>("Other"), std::move(replacement)});
    }
    done = true;
    for (auto& reader : readers) reader.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(handle.Get()->Score(), kReplacements);  // the last round replaced the list
}

}  // namespace
