#include "pages/cloud_server/server_manage/files/navigation_history.h"

namespace orvo {

void NavigationHistory::add(const QString& folder) {
    m_entries.resize(m_index + 1);
    m_entries.append(folder);
    m_index = int(m_entries.size()) - 1;
}

std::optional<QString> NavigationHistory::back() {
    if (m_index == 0)
        return std::nullopt;
    return m_entries[--m_index];
}

std::optional<QString> NavigationHistory::forward() {
    if (m_index + 1 >= m_entries.size())
        return std::nullopt;
    return m_entries[++m_index];
}

} // namespace orvo
