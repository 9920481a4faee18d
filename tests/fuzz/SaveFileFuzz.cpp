#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/save/PlayerData.h"
#include "game/save/SaveFile.h"

// The save reader on any text: it must never crash, and whatever it takes must survive a round trip. The text
// of the record it read must read back into a record with exactly that text.

namespace {

[[noreturn]] void Mismatch(std::string_view what, std::string_view written) {
    std::fprintf(stderr, "round trip broken: %.*s\nwritten: %.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(written.size()), written.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PlayerData record;
    if (SaveFile::Apply(text, record)) return 0;
    const std::string written = SaveFile::ToText(record);
    PlayerData again;
    if (const auto error = SaveFile::Apply(written, again))
        Mismatch("the written text is unreadable: " + *error, written);
    if (SaveFile::ToText(again) != written) Mismatch("the written text reads back differently", written);
    return 0;
}
