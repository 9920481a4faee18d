#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"

namespace engine {
class Text;
}  // namespace engine

// The statistics popup's contents, brought up to date when it opens and then once a second of real time
// while it stays open. The ascensions' text is the content of a scroll area: it grows to hold every line.
class StatisticsWindow : public engine::Component {
public:
    // Designer fields: texts of the popup.
    engine::Text* names = nullptr;       // what each line of the table counts
    engine::Text* run = nullptr;         // this run's values
    engine::Text* all = nullptr;         // all runs' values
    engine::Text* absence = nullptr;     // the longest absence paid
    engine::Text* ascensions = nullptr;  // newest first, inside a scroll area

protected:
    void Update() override;

private:
    void Refresh();
    void FitAscensions(int lines);

    std::optional<std::int64_t> shownSecond;
};
