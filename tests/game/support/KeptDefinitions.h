#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace game::testing {

// The definitions of records that a test makes without a catalogue, kept at fixed addresses for as long as
// the records that refer to them.
class KeptDefinitions {
public:
    template <typename Def>
    const Def& Keep(Def def) {
        auto kept = std::make_shared<const Def>(std::move(def));
        const Def& held = *kept;
        definitions.push_back(std::move(kept));
        return held;
    }

    // A live record made from its own kept definition.
    template <typename Record, typename Def>
    std::unique_ptr<Record> Make(Def def) {
        return std::make_unique<Record>(Keep(std::move(def)));
    }

private:
    std::vector<std::shared_ptr<const void>> definitions;
};

}  // namespace game::testing
