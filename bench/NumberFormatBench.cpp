#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/BigInteger.h"
#include "game/economy/NumberFormat.h"

namespace {

using engine::BigInteger;
using Extensions::IdleExtension;

// 10^exponent, less one when asked: the digit count mpz_sizeinbase overestimates.
BigInteger Value(const benchmark::State& state) {
    BigInteger value = BigInteger::Pow10(static_cast<unsigned long>(state.range(0)));
    if (state.range(1) != 0) value -= 1;
    return value;
}

// The group-by-group split that the display form used to cost, for comparison; the same loop as the
// reference in the tests. Formatting the two groups it leaves is negligible beside it.
struct Split {
    unsigned long top;
    unsigned long next;
    std::size_t groups;
};
Split LiteralSplit(mpz_class value) {
    std::vector<unsigned long> groups;
    while (value > 0) groups.push_back(mpz_tdiv_q_ui(value.get_mpz_t(), value.get_mpz_t(), 10000));
    const std::size_t count = groups.size();
    return {groups[count - 1], count > 1 ? groups[count - 2] : 0, count};
}

void HumanReadable(benchmark::State& state) {
    const BigInteger value = Value(state);
    for (auto _ : state) benchmark::DoNotOptimize(IdleExtension::HumanReadableString(value, true));
}
BENCHMARK(HumanReadable)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"exponent", "minusOne"})
    ->Unit(benchmark::kMicrosecond);

void Literal(benchmark::State& state) {
    const BigInteger value = Value(state);
    for (auto _ : state) benchmark::DoNotOptimize(LiteralSplit(value.Raw()));
}
BENCHMARK(Literal)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"exponent", "minusOne"})
    ->Unit(benchmark::kMicrosecond);

// More magnitudes in turn than the per-thread cache of powers of ten holds: every call computes its power.
void HumanReadableEvictingCache(benchmark::State& state) {
    std::vector<BigInteger> values;
    for (long groups = 0; groups < 64; ++groups) {
        values.push_back(BigInteger::Pow10(static_cast<unsigned long>(state.range(0) + 4 * groups)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IdleExtension::HumanReadableString(values[next], true));
        next = (next + 1) % values.size();
    }
}
BENCHMARK(HumanReadableEvictingCache)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("exponent")
    ->Unit(benchmark::kMicrosecond);

// Each notation beside the myriad form (notation 0), with the powers of ten cached: the same amount over and
// over, from one that fits in 64 bits to one of 100,000 digits.
void Notations(benchmark::State& state) {
    const auto notation = static_cast<Notation>(state.range(0));
    const BigInteger value = BigInteger::Pow10(static_cast<unsigned long>(state.range(1))) - 1;
    for (auto _ : state) benchmark::DoNotOptimize(IdleExtension::Display(value, true, notation));
}
BENCHMARK(Notations)
    ->ArgsProduct({{0, 1, 2, 3}, {12, 50, 1000, 100000}})
    ->ArgNames({"notation", "exponent"})
    ->Unit(benchmark::kMicrosecond);

// Each notation with the cache of powers of ten evicted, as in HumanReadableEvictingCache.
void NotationsEvictingCache(benchmark::State& state) {
    const auto notation = static_cast<Notation>(state.range(0));
    std::vector<BigInteger> values;
    for (long groups = 0; groups < 64; ++groups) {
        values.push_back(BigInteger::Pow10(static_cast<unsigned long>(state.range(1) + 4 * groups)));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(IdleExtension::Display(values[next], true, notation));
        next = (next + 1) % values.size();
    }
}
BENCHMARK(NotationsEvictingCache)
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 10000, 100000}})
    ->ArgNames({"notation", "exponent"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
