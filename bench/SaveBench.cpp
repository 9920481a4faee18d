/*
 * Times the stages of saving and loading: a record turned into text, the text read back, and the
 * text written to disk through SaveStorage. FillRecord supplies the record for these three.
 * GetFlag times lookups by id instead, on a record that it fills with flags itself and makes
 * current first, since the lookup is a static call.
 */
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/math/BigInteger.h"
#include "engine/services/Log.h"
#include "game/core/GameContext.h"
#include "game/progress/Flag.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveStorage.h"

using engine::BigInteger;

namespace {

// A late-game record: flags with values of up to 40 digits, stores and the ten coins.
void FillRecord(PlayerData& data, int flags, int stores) {
    for (int i = 0; i < flags; ++i) {
        auto flag = std::make_unique<Flag>("Flag" + std::to_string(i));
        // The exponent cycles from 0 to 39, which mixes short and long numbers: flag 3 gets 1003,
        // flag 39 a number of 40 digits.
        const BigInteger value = BigInteger::Pow10(i % 40) + i;
        flag->scoreToString = value.ToString();
        flag->earthScore = (value * 3).ToString();
        flag->achievedScore = (value * 7).ToString();
        flag->sunScore = (value * 2).ToString();
        data.flags.Append(std::move(flag));
    }
    for (int i = 0; i < stores; ++i)
        data.storeSaveDatas.push_back({"Store" + std::to_string(i), i % 500, i % 3 == 0});
    for (CoinType type : allCoinTypes)
        data.coinDatas.push_back({type, BigInteger::Pow10(60).ToString(), true});
    data.savedTime = "2026/01/02 03:04:05";
    data.dailyRewardTime = "2026/01/02 00:00:00";
    data.priceAdRemainingTime = 59.98f;
}

void RecordToText(benchmark::State& state) {
    PlayerData data;
    FillRecord(data, static_cast<int>(state.range(0)), 300);
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::ToText(data));
    // One more conversion, after the timed loop, supplies the size of the text for the byte rate.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(SaveFile::ToText(data).size()));
}
BENCHMARK(RecordToText)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void TextToRecord(benchmark::State& state) {
    PlayerData written;
    FillRecord(written, static_cast<int>(state.range(0)), 300);
    const std::string text = SaveFile::ToText(written);
    // Shared by all iterations, so from the second one on the text is applied to a record that has
    // already been through Apply.
    PlayerData read;
    for (auto _ : state) {
        // A result that tests true means failure here, the opposite of Write in DurableWrite.
        if (SaveFile::Apply(text, read)) state.SkipWithError("the text did not read back");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(TextToRecord)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The synced write alone, in a fresh folder under the system's temporary folder.
void DurableWrite(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Error);
    PlayerData data;
    FillRecord(data, 2000, 300);
    const std::string text = SaveFile::ToText(data);
    std::string pattern = (std::filesystem::temp_directory_path() / "idlefarm-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place with a unique ending, so it needs a modifiable
    // buffer.
    const std::filesystem::path folder = mkdtemp(pattern.data());
    SaveStorage storage(folder);
    for (auto _ : state) {
        if (!storage.Write(text)) state.SkipWithError("the save was not written");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(DurableWrite)->Unit(benchmark::kMicrosecond);

void GetFlag(benchmark::State& state) {
    GameContext context;
    PlayerData data;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) data.flags.FindOrCreate("Flag" + std::to_string(i));
    PlayerData::SetCurrent(&data);
    std::vector<std::string> ids;
    std::mt19937 random(5);
    // The ids are built before the loop, so that it times the lookup and not the making of
    // strings; their random order makes the lookups jump about the flags.
    for (int i = 0; i < 65536; ++i) ids.push_back("Flag" + std::to_string(random() % count));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerData::GetFlag(ids[next]));
        // The mask wraps the index only because the size is a power of two: 65536 & 65535 is 0.
        next = (next + 1) & (ids.size() - 1);
    }
}
BENCHMARK(GetFlag)->Arg(100000);

}  // namespace
