#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace orvo {

// Equal texts of many records held once: a text handed in is replaced by the equal one met first
// (QString shares its characters between copies), so a list of thousands of records that repeat
// the same server id, role names or status texts keeps one copy of each.
class SharedTexts {
public:
    void share(QString& text);
    void share(std::optional<QString>& text);
    qsizetype size() const { return m_texts.size(); }

private:
    QSet<QString> m_texts;
};

} // namespace orvo
