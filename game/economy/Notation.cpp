#include "game/economy/Notation.h"

#include <atomic>

#include "game/core/EnumNames.h"
#include "game/core/GameContext.h"

namespace {

struct ShownNotation {
    std::atomic<Notation> value{Notation::Myriad};
};

}  // namespace

std::string_view NotationName(Notation notation) {
    return EnumName(notationNames, static_cast<std::int32_t>(notation));
}

std::optional<Notation> ParseNotation(std::string_view name) {
    return ParseEnumName<Notation>(notationNames, name);
}

Notation DisplayNotation() {
    return GameContext::Current().Get<ShownNotation>().value.load(std::memory_order_relaxed);
}

void SetDisplayNotation(Notation notation) {
    GameContext::Current().Get<ShownNotation>().value.store(notation, std::memory_order_relaxed);
}
