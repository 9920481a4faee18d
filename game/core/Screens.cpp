#include "game/core/Screens.h"

#include "game/core/GameContext.h"

namespace {

class NoScreens final : public Screens {
public:
    engine::GameObject* OpenPopup(const engine::Template&) override { return nullptr; }
    void OpenPopup(const engine::Template&, const std::string&) override {}
    void OpenMessage(const engine::Template&, const std::string&) override {}
    void ClosePopup() override {}
    void CheckDailyButton() override {}
    std::string EarnLabel() const override { return {}; }
    bool IsUnlocked(const Tab&) const override { return true; }
};

}  // namespace

Screens& Screens::Current() {
    return *GameContext::Current().screens;
}

std::unique_ptr<Screens> Screens::Nothing() {
    return std::make_unique<NoScreens>();
}
