#include "game/core/Screens.h"

#include "game/core/GameContext.h"

namespace {

class NoScreens final : public Screens {
public:
    engine::GameObject* OpenPopup(const engine::Template&) override { return nullptr; }
    void OpenPopup(const engine::Template&, const std::string&) override {}
    void OpenMessage(const engine::Template&, const std::string&) override {}
    void ClosePopup() override {}
    void OpenWhenFree(engine::Component*, std::function<void()> open) override { open(); }
    bool PopupShown() const override { return false; }
    void CheckDailyButton() override {}
    std::string EarnLabel() const override { return {}; }
    bool IsUnlocked(const Tab&) const override { return true; }
};

// The door a game context holds.
struct InstalledScreens {
    std::unique_ptr<Screens> screens = std::make_unique<NoScreens>();
};

}  // namespace

Screens& Screens::Current() {
    return *GameContext::Current().Get<InstalledScreens>().screens;
}

void Screens::Install(std::unique_ptr<Screens> screens) {
    GameContext::Current().Get<InstalledScreens>().screens = std::move(screens);
}
