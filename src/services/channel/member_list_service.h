#pragma once

#include <QHash>
#include <QString>

namespace orvo {

class Preferences;

// Whether the member panel is shown, per channel server (shared by all its sub-channels) and
// remembered across restarts under "member_list_" + the server id; a server never toggled shows
// it. One instance lives in the AppContext; the choices read stay in memory for the process.
class MemberListService {
public:
    explicit MemberListService(Preferences& preferences) : m_prefs(preferences) {}

    static MemberListService& instance();
    static QString preferenceKey(const QString& channelId);

    bool getExpanded(const QString& channelId);
    // Writes the preference, then remembers the choice.
    void setExpanded(const QString& channelId, bool shown);

private:
    Preferences& m_prefs;
    QHash<QString, bool> m_choices;
};

} // namespace orvo
