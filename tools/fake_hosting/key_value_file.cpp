#include "key_value_file.h"

#include <stdexcept>

namespace orvo::dev {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool breaksLines(const QByteArray& text) {
    return text.contains('\n') || text.contains('\r');
}

} // namespace

KeyValueFile::Line KeyValueFile::parse(QByteArray content, QByteArray ending, const QByteArray& section) {
    Line line{std::move(content), std::move(ending), section};
    const QByteArray trimmed = line.content.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith(';'))
        return line;
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        line.header = true;
        line.section = trimmed.mid(1, trimmed.size() - 2).trimmed();
        return line;
    }
    const qsizetype separator = line.content.indexOf('=');
    if (separator < 0)
        return line;
    line.key = line.content.left(separator).trimmed();
    qsizetype start = separator + 1;
    qsizetype end = line.content.size();
    while (start < end && isSpace(line.content[start]))
        ++start;
    while (end > start && isSpace(line.content[end - 1]))
        --end;
    line.valueStart = start;
    line.valueEnd = end;
    return line;
}

KeyValueFile::KeyValueFile(const QByteArray& text) {
    QByteArray section;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype newline = text.indexOf('\n', at);
        QByteArray content = text.mid(at, newline < 0 ? -1 : newline - at);
        QByteArray ending;
        if (newline >= 0) {
            ending = "\n";
            if (content.endsWith('\r')) {
                content.chop(1);
                ending = "\r\n";
            }
        }
        m_lines.push_back(parse(std::move(content), std::move(ending), section));
        section = m_lines.back().section;
        at = newline < 0 ? text.size() : newline + 1;
    }
}

QByteArray KeyValueFile::text() const {
    QByteArray out;
    for (const Line& line : m_lines)
        out += line.content + line.ending;
    return out;
}

std::optional<qsizetype> KeyValueFile::find(const QByteArray& section, const QByteArray& key) const {
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i)
        if (!m_lines[i].header && m_lines[i].section == section && m_lines[i].key == key)
            found = i;
    return found;
}

std::optional<QString> KeyValueFile::value(const QString& section, const QString& key) const {
    const auto at = find(section.toUtf8(), key.toUtf8());
    if (!at)
        return std::nullopt;
    const Line& line = m_lines[*at];
    return QString::fromUtf8(line.content.mid(line.valueStart, line.valueEnd - line.valueStart));
}

QByteArray KeyValueFile::lineEnding() const {
    for (const Line& line : m_lines)
        if (!line.ending.isEmpty())
            return line.ending;
    return "\n";
}

QByteArray KeyValueFile::separatorFor(const QByteArray& section) const {
    // The spacing of the section's last key, else of the file's first key.
    std::optional<QByteArray> spacing;
    for (const Line& line : m_lines) {
        if (line.header || line.key.isEmpty() || line.valueEnd == line.valueStart)
            continue;
        const qsizetype keyEnd = line.content.indexOf(line.key) + line.key.size();
        const QByteArray separator = line.content.mid(keyEnd, line.valueStart - keyEnd);
        if (line.section == section || !spacing)
            spacing = separator;
    }
    return spacing.value_or("=");
}

void KeyValueFile::insert(qsizetype at, QByteArray content, const QByteArray& section) {
    QByteArray ending = lineEnding();
    if (at == qsizetype(m_lines.size()) && at > 0 && m_lines.back().ending.isEmpty()) {
        // The file ends without a newline and keeps doing so: the old last line gets one.
        m_lines.back().ending = ending;
        ending.clear();
    }
    m_lines.insert(m_lines.begin() + at, parse(std::move(content), std::move(ending), section));
}

void KeyValueFile::set(const QString& section, const QString& key, const QString& value) {
    const QByteArray s = section.toUtf8();
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    if (k.isEmpty() || k != k.trimmed() || k.contains('=') || k.startsWith('#') || k.startsWith(';') ||
        k.startsWith('[') || breaksLines(k))
        throw std::invalid_argument("invalid key: " + k.toStdString());
    if (s != s.trimmed() || s.contains(']') || breaksLines(s))
        throw std::invalid_argument("invalid section: " + s.toStdString());
    if (breaksLines(v))
        throw std::invalid_argument("a value holds a line break: " + k.toStdString());

    if (const auto at = find(s, k)) {
        Line& line = m_lines[*at];
        line.content = line.content.left(line.valueStart) + v + line.content.mid(line.valueEnd);
        line.valueEnd = line.valueStart + v.size();
        return;
    }
    const QByteArray newLine = k + separatorFor(s) + v;
    // After the section's last line that is not blank; a section the file lacks goes at its end.
    std::optional<qsizetype> last;
    bool sectionFound = s.isEmpty();
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        if (m_lines[i].section != s)
            continue;
        sectionFound = true;
        if (!m_lines[i].content.trimmed().isEmpty())
            last = i;
    }
    if (last) {
        insert(*last + 1, newLine, s);
    } else if (sectionFound && s.isEmpty()) {
        insert(0, newLine, s);
    } else {
        if (!sectionFound)
            insert(qsizetype(m_lines.size()), '[' + s + ']', s);
        insert(qsizetype(m_lines.size()), newLine, s);
    }
}

} // namespace orvo::dev
