#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace orvo::dev {

// A configuration file of "key=value" lines with optional "[section]" headers (server.properties,
// eula.txt, cluster.ini, the world files of a DoNotStarveTogether server), changed the way a person
// edits it: setting a value replaces only the value's characters on that key's line, within its
// section. Comments ("#", ";"), blank lines, keys nobody describes, their order, the spacing around
// the separator, LF or CRLF endings and a missing final newline all stay byte for byte. A key the
// file lacks is appended after the last line of its section (a missing section after the file's
// last line), with the separator spacing of the section's keys and the file's own line ending.
// When a section names a key twice, the last line counts, as the games read it.
class KeyValueFile {
public:
    explicit KeyValueFile(const QByteArray& text);

    // `section` "" is the part before the first header. Values are trimmed of the spaces around them.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Throws std::invalid_argument for a key, section or value that would change other lines (a
    // line break, a key holding "=" or starting a comment or header, a section holding "]").
    void set(const QString& section, const QString& key, const QString& value);

    QByteArray text() const;

private:
    struct Line {
        QByteArray content; // without its ending
        QByteArray ending;  // "\n", "\r\n", or "" for a last line without one
        QByteArray section; // the section it belongs to (a header: its own)
        bool header = false;
        QByteArray key; // trimmed; empty when the line holds no key
        qsizetype valueStart = 0;
        qsizetype valueEnd = 0;
    };
    static Line parse(QByteArray content, QByteArray ending, const QByteArray& section);
    std::optional<qsizetype> find(const QByteArray& section, const QByteArray& key) const;
    QByteArray lineEnding() const;
    QByteArray separatorFor(const QByteArray& section) const;
    void insert(qsizetype at, QByteArray content, const QByteArray& section);

    std::vector<Line> m_lines;
};

} // namespace orvo::dev
