#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace orvo {

// The remembered open states of a screen's expandable sections, by section key. Lives as long
// as the screen that holds the list.
class ExpansionStateStore {
public:
    std::optional<bool> read(const QString& key) const {
        const auto it = m_states.constFind(key);
        return it == m_states.constEnd() ? std::nullopt : std::optional<bool>(*it);
    }
    void write(const QString& key, bool expanded) { m_states.insert(key, expanded); }

private:
    QHash<QString, bool> m_states;
};

} // namespace orvo
