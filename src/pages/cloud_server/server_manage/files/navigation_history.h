#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// The visited folders of the file manager, oldest first, with the position of the one shown.
// Back and forward move the position only; a new visit drops the entries after it.
class NavigationHistory {
public:
    explicit NavigationHistory(const QString& start = QStringLiteral("/")) : m_entries{start} {}

    const QStringList& entries() const { return m_entries; }
    int index() const { return m_index; }
    const QString& current() const { return m_entries[m_index]; }

    // Drops the forward entries, appends `folder` and points at it.
    void add(const QString& folder);
    // The entry before or after the current one, now current; none at either end.
    std::optional<QString> back();
    std::optional<QString> forward();

private:
    QStringList m_entries;
    int m_index = 0;
};

} // namespace orvo
