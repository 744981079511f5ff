#pragma once

#include <QString>
#include <optional>

namespace orvo {

class AppContext;
class Preferences;

// What closing the main window does: end the client, or hide the window and keep running in the
// tray. Stored by name ("close", "minimizeToTray").
enum class ExitAction { Close, MinimizeToTray };

QString exitActionName(ExitAction action);
std::optional<ExitAction> exitActionFromName(const QString& name);

// An answer of the exit question, or a remembered choice: the action (none when the question was
// closed without one) and whether it is to be remembered.
struct ExitChoice {
    std::optional<ExitAction> action;
    bool remember = false;
    bool operator==(const ExitChoice&) const = default;
};

// The remembered exit choice in the preference store: "show_exit_dialog" (ask at the close
// button, true when absent), "exit_action" (the action's name) and "remember_exit_choice".
class ExitPreferenceService {
public:
    explicit ExitPreferenceService(Preferences& preferences);
    static ExitPreferenceService& instance();

    bool shouldShowExitDialog() const;
    // The remembered action with true, or (none, false) when nothing is remembered or the store
    // cannot be read; a stored name that matches no action counts as `Close`.
    ExitChoice getExitPreference() const;
    // From now on the close button applies `action` without asking.
    void saveExitPreference(ExitAction action);
    // The close button asks again.
    void clearExitPreference();

private:
    Preferences& m_preferences;
};

} // namespace orvo
