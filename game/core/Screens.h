#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class GameObject;
class Template;
}  // namespace engine
class Tab;

// The door through which the game's subsystems ask for what the interface shows: popups and message popups,
// the daily button, the labels the interface shares, and whether a screen tab is unlocked. The interface
// implements it and the scene's assembly installs it in the game context, so that no subsystem names a
// component of the interface. Until one is installed (a test of a few parts) the door shows nothing.
class Screens {
public:
    virtual ~Screens() = default;

    // The door of the current game context: the one installed last, else one that opens nothing and answers
    // as if nothing were there.
    static Screens& Current();
    // Installs the interface's door in the current game context; it serves until another replaces it.
    static void Install(std::unique_ptr<Screens> screens);

    // A popup copied from the template, set to its "Text3" when given; the popup's object, none when it could
    // not be opened.
    virtual engine::GameObject* OpenPopup(const engine::Template& popup) = 0;
    virtual void OpenPopup(const engine::Template& popup, const std::string& text3) = 0;
    // A message popup: it replaces the popup on screen and never hides the store panel.
    virtual void OpenMessage(const engine::Template& popup, const std::string& text) = 0;
    // Closes the popup on screen; nothing when there is none.
    virtual void ClosePopup() = 0;
    // For a popup nobody asked for: runs `open` once no popup is shown (now, when none is), unless `owner`,
    // when given, is gone by then.
    virtual void OpenWhenFree(engine::Component* owner, std::function<void()> open) = 0;
    // Whether a popup is on screen and not closing.
    virtual bool PopupShown() const = 0;
    // Shows the daily button while a daily reward can be taken.
    virtual void CheckDailyButton() = 0;
    // The label that begins the reward line of the ascension popups; empty when the interface has none.
    virtual std::string EarnLabel() const = 0;
    // Whether a screen tab's flag has reached its threshold; a tab that nothing can judge counts as unlocked.
    virtual bool IsUnlocked(const Tab& tab) const = 0;
};
