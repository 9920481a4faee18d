#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/progress/Flag.h"
#include "game/save/FlagList.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveStorage.h"
#include "tests/engine/services/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Workers and the main loop ask for the same new ids at once: each id is made once and all see that flag.
TEST(FlagListConcurrency, ConcurrentLookupsCreateEachFlagOnce) {
    constexpr int kIds = 2000;
    constexpr int kThreads = 4;
    FlagList list;
    std::vector<std::vector<Flag*>> found(kThreads, std::vector<Flag*>(kIds));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kIds; ++i) {
                const int id = t % 2 == 0 ? i : kIds - 1 - i;
                const std::string name = fmt::format("f{}", id);
                found[t][id] = &list.FindOrCreate(name);
                if (list.Find(name) != found[t][id]) found[t][id] = nullptr;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(list.size(), static_cast<std::size_t>(kIds));
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(found[t], found[0]);
}

// Automation writes flags from its worker: a save taken meanwhile reads each flag whole, its value never
// above its highest.
TEST(SaveConcurrency, ASaveReadsFlagsThatAWorkerWrites) {
    constexpr int kFlags = 50;
    PlayerData data;
    for (int i = 0; i < kFlags; ++i) data.flags.FindOrCreate(fmt::format("f{}", i));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int n = 1; !done.load(); ++n) data.flags.at(n % kFlags).SetFlag(n);
    });
    for (int save = 0; save < 200; ++save) {
        PlayerData read;
        ASSERT_EQ(SaveFile::Apply(SaveFile::ToText(data), read), std::nullopt);
        for (std::size_t i = 0; i < read.flags.size(); ++i) {
            const Flag& flag = read.flags.at(i);
            EXPECT_LE(flag.Score(), flag.EarthScore()) << flag.id;
        }
    }
    done = true;
    writer.join();
}

// Two threads saving at once: every save succeeds and the file is one of them, whole.
TEST(SaveStorageConcurrency, OneWriterAtATime) {
    engine::TempFolder folder;
    const std::string texts[2] = {"{" + std::string(50000, 'a') + "}\n",
                                  "{" + std::string(30000, 'b') + "}\n"};
    std::vector<std::thread> writers;
    std::vector<int> failures(2, 0);
    for (int w = 0; w < 2; ++w) {
        writers.emplace_back([&, w] {
            SaveStorage storage(folder.Path());
            for (int i = 0; i < 30; ++i) failures[w] += storage.Write(texts[w]) ? 0 : 1;
        });
    }
    for (auto& writer : writers) writer.join();
    EXPECT_EQ(failures, (std::vector<int>{0, 0}));
    const auto reading = SaveStorage(folder.Path()).Read([](const fs::path&, const std::string&) {
        return SaveStorage::Verdict{};
    });
    EXPECT_EQ(reading.outcome, SaveStorage::Outcome::Loaded);
    EXPECT_TRUE(reading.text == texts[0] || reading.text == texts[1]);
}

}  // namespace
