#include "game/progress/Flag.h"

#include <fmt/format.h>

#include <utility>

#include "engine/services/Log.h"
#include "engine/services/LogExcerpt.h"

using engine::BigInteger;

namespace {

// Assigned from a string rather than a literal, which also sidesteps a false -Wrestrict warning of GCC 12.
const std::string kZeroText = "0";

BigInteger ParseOrZero(const std::string& text) {
    return BigInteger::Parse(text).value_or(BigInteger());
}

// True when the snapshot text is unreadable or below the value, so the snapshot must take the value.
bool IsBelow(const std::string& snapshot, const BigInteger& value) {
    const auto parsed = BigInteger::Parse(snapshot);
    return !parsed || *parsed < value;
}

}  // namespace

Flag::Flag(std::string id) : id(std::move(id)) {
    SetScore(BigInteger());
}

BigInteger Flag::Score() const {
    std::lock_guard lock(mutex);
    return ScoreLocked();
}

void Flag::SetScore(const BigInteger& value) {
    std::lock_guard lock(mutex);
    SetScoreLocked(value);
}

BigInteger Flag::EarthScore() const {
    std::lock_guard lock(mutex);
    return ParseOrZero(earthScore);
}

BigInteger Flag::SunScore() const {
    std::lock_guard lock(mutex);
    return ParseOrZero(sunScore);
}

BigInteger Flag::AchievedScore() const {
    std::lock_guard lock(mutex);
    return ParseOrZero(achievedScore);
}

void Flag::SetEarthScore(const BigInteger& value) {
    std::lock_guard lock(mutex);
    earthScore = value.ToString();
}

void Flag::SetSunScore(const BigInteger& value) {
    std::lock_guard lock(mutex);
    sunScore = value.ToString();
}

void Flag::SetFlag(const BigInteger& value) {
    SetScore(value);
    if (Update.IsEmpty()) return;
    Update.Invoke(Score());
}

void Flag::AddFlag(const BigInteger& value) {
    BigInteger current;
    {
        // With value 3 and lifetime 10, adding 2 gives 5 and 12; the value write then leaves 12
        // alone. An unreadable lifetime restarts from the added amount and is raised to the new
        // value if below it.
        std::lock_guard lock(mutex);
        const auto lifetime = BigInteger::Parse(achievedScore);
        achievedScore = (lifetime ? *lifetime + value : value).ToString();
        current = ScoreLocked() + value;
        SetScoreLocked(current);
    }
    Update.Invoke(current);
}

void Flag::CallBack() {
    Update.Invoke(Score());
}

void Flag::AddCallBack(const Handler& handler) {
    Update.Add(handler);
}

void Flag::RemoveCallBack(const Handler& handler) {
    Update.Remove(handler);
}

void Flag::Ascension(AscensionType type) {
    std::lock_guard lock(mutex);
    SetScoreLocked(BigInteger());
    if (type == AscensionType::Earth) sunScore = kZeroText;
}

void Flag::RestoreAscension(AscensionType type) {
    if (type != AscensionType::Earth && type != AscensionType::Sun) return;
    const bool earth = type == AscensionType::Earth;
    std::string unreadable;
    {
        std::lock_guard lock(mutex);
        std::string& snapshot = earth ? earthScore : sunScore;
        if (const auto value = BigInteger::Parse(snapshot)) {
            SetScoreLocked(*value);
            return;
        }
        unreadable = std::exchange(snapshot, kZeroText);
    }
    engine::Log::Error(earth ? "Cant Restored by achieved" : "Cant Restored by secondary");
    // The line above names neither the flag nor what it held.
    engine::Log::Warning(fmt::format("The flag \"{}\": its {} (\"{}\") is not a decimal integer and is now 0",
                                     engine::LogExcerpt(id), earth ? "earthScore" : "sunScore",
                                     engine::LogExcerpt(unreadable)));
}

void Flag::SetScoreLocked(const BigInteger& value) {
    score = value;
    std::string text = value.ToString();
    if (IsBelow(earthScore, value)) earthScore = text;
    if (IsBelow(sunScore, value)) sunScore = text;
    // Unlike the two snapshots above, an empty lifetime text counts as 0 here, so writing 0 leaves
    // it empty.
    if (ParseOrZero(achievedScore) < value) achievedScore = text;
    scoreToString = std::move(text);
}

BigInteger Flag::ScoreLocked() const {
    // Even this const read may fill the cache, so it needs the lock too.
    if (!score) score = ParseOrZero(scoreToString);
    return *score;
}
