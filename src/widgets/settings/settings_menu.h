#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace orvo {

struct ChannelPermission;

// One row of a settings overlay's menu. A page entry (with `createPage`) is selected and shows a
// fresh page; an action entry (with `onActivate`) runs and never becomes selected.
struct SettingsMenuEntry {
    enum class Tone { Normal, Error, Red };

    QString title;                     // also the key of its page
    std::optional<QString> permission; // power key, granted at server level
    bool creatorOnly = false;          // shown only to the server's creator
    std::function<QWidget*()> createPage;
    std::function<void()> onActivate;
    Tone tone = Tone::Normal;   // Error: the theme's error colour; Red: #D43D37
    bool dividerBefore = false; // a thin line with 8 px above and below
};

struct SettingsMenuGroup {
    QString title;
    bool titleShown = true;
    QList<SettingsMenuEntry> entries;
};

using SettingsMenu = QList<SettingsMenuGroup>;

// The groups and entries a user is offered: an entry with a power only while the permissions are
// loaded and grant it at server level, a creator-only entry only while the session holds an id
// equal to the creator's, the rest always; a group left without entries is left out. This decides
// what is offered, never what is allowed.
SettingsMenu gateSettingsMenu(const SettingsMenu& menu, const std::optional<ChannelPermission>& permission,
                              const std::optional<QString>& userId, const QString& creatorId);

} // namespace orvo
