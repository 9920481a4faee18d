#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/CallbackList.h"
#include "engine/math/BigInteger.h"
#include "game/progress/AscensionType.h"

// A named progress counter: store levels, sale counts, currency totals, ascension counts, claim marks. Beside
// its current value it keeps three snapshots that carry the prestige layers:
//   earthScore    the highest value ever set; untouched by both ascensions;
//   achievedScore the lifetime total: every AddFlag adds to it, every write raises it to at least the value;
//   sunScore      the highest value since the last Earth ascension.
// Written on the main loop; the value may also be read from worker threads (automation, a store's first
// check), so the value and its text are guarded.
class Flag {
public:
    using Handler = engine::Callback<const engine::BigInteger&>;

    Flag() = default;
    // A new flag: the value 0 written through the setter, so the texts are "0" and the lifetime total is
    // empty.
    explicit Flag(std::string id);
    Flag(const Flag&) = delete;
    Flag& operator=(const Flag&) = delete;

    // Saved fields, in file order; decimal texts. The save file reader fills them directly (then the cached
    // value is empty until the first read of Score).
    std::string id;
    std::string scoreToString;
    std::string earthScore;
    std::string achievedScore;
    std::string sunScore;

    const std::string& ID() const { return id; }

    // The saved fields as they stand at one moment, for the save writer.
    struct SavedTexts {
        const std::string& id;
        const std::string& scoreToString;
        const std::string& earthScore;
        const std::string& achievedScore;
        const std::string& sunScore;
    };
    // Runs `read` with the saved fields under the flag's lock, so that a write from another thread (the
    // automation's) cannot change a text while it is read.
    template <typename Reader>
    void ReadSaved(Reader read) const {
        std::lock_guard lock(mutex);
        read(SavedTexts{id, scoreToString, earthScore, achievedScore, sunScore});
    }

    // The current value: parsed from scoreToString on first read (0 when it does not parse) and cached.
    engine::BigInteger Score() const;
    // Caches the value, writes its text and raises the snapshots that are below it. Calls no handler.
    void SetScore(const engine::BigInteger& value);
    // Parsed on each read; 0 when the text does not parse or is empty.
    engine::BigInteger EarthScore() const;
    engine::BigInteger SunScore() const;
    engine::BigInteger AchievedScore() const;
    void SetEarthScore(const engine::BigInteger& value);
    void SetSunScore(const engine::BigInteger& value);

    // SetScore, then the handlers with the new value.
    void SetFlag(const engine::BigInteger& value);
    // Adds to the lifetime total and to the value, then calls the handlers.
    void AddFlag(const engine::BigInteger& value);
    // Calls the handlers with the current value (subscribers call it right after subscribing).
    void CallBack();
    void AddCallBack(const Handler& handler);
    void RemoveCallBack(const Handler& handler);

    // The value becomes 0 (snapshots stay); an Earth ascension also clears sunScore. No handler is called.
    void Ascension(AscensionType type);
    // Puts the layer's snapshot back as the value (Earth: earthScore, Sun: sunScore; others: nothing). An
    // unreadable snapshot becomes "0" and is logged ("Cant Restored by achieved" / "Cant Restored by
    // secondary").
    void RestoreAscension(AscensionType type);

    engine::CallbackList<const engine::BigInteger&> Update;

private:
    void SetScoreLocked(const engine::BigInteger& value);
    engine::BigInteger ScoreLocked() const;

    mutable std::mutex mutex;
    mutable std::optional<engine::BigInteger> score;  // the cached value
};
