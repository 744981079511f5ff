#pragma once

#include "foundation/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvo::dev {

// Bytes made when a file is read: a seeded file may keep its size and this instead of its bytes,
// so that large seeds cost little memory. It gives exactly the size it was seeded with.
using FakeContent = std::function<QByteArray()>;

// A refused operation; the message names the offending path.
class FakeTreeError : public std::runtime_error {
public:
    explicit FakeTreeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

struct FakeEntry {
    QString name;
    bool folder = false;
    qint64 size = 0; // 0 for folders
    QDateTime modified;
};

// The files of one hosted server, in memory: folders, and files with bytes and a modification
// time from the injected clock. Every path goes through the one path rule (fake_path.h), every
// write through the caps below, and an operation that fails changes nothing, however many names it
// was given. Changing a folder's entries sets its modification time, as a real file system does.
class FakeFileTree {
public:
    // One written file, and all written bytes of a tree (seeded content does not count).
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxStoredBytes = 256 * 1024 * 1024;

    explicit FakeFileTree(const Clock& clock);

    // The entries of a folder as a real server lists them: folders first, then files, each in the
    // order of their names.
    std::vector<FakeEntry> list(const QString& folder) const;
    QByteArray read(const QString& file) const;
    // Creates or replaces a file; its folder must exist.
    void write(const QString& file, const QByteArray& bytes);
    // Its parent must exist, and the name be free.
    void createFolder(const QString& folder);
    // Each (from, to) moves an entry to a free path whose folder exists; the moves apply in order,
    // all or none. An entry keeps its modification time.
    void move(const std::vector<std::pair<QString, QString>>& moves);
    // A file or a whole folder to a free path; the copy has the clock's time.
    void copy(const QString& from, const QString& to);
    // Names of one folder; every name must exist before any is removed.
    void remove(const QString& folder, const QStringList& names);

    // Seeding: the folders on the way are created as needed.
    void seedFolder(const QString& folder, const QDateTime& modified);
    void seedFile(const QString& file, const QByteArray& bytes, const QDateTime& modified);
    void seedFile(const QString& file, qint64 size, FakeContent content, const QDateTime& modified);

    int fileCount() const;
    qint64 totalSize() const; // of every file, seeded content included

private:
    struct Node {
        bool folder = true;
        std::map<QString, Node> children;
        QByteArray bytes;
        qint64 size = 0;
        FakeContent content; // set for seeded content
        QDateTime modified;
    };
    struct Located {
        Node* parent;
        QString name;
    };

    static QStringList segmentsOf(const QString& path, bool wantFile);
    static Node* find(Node& root, const QStringList& segments);
    static Node& folderAt(Node& root, const QStringList& segments, const QString& path);
    static qint64 storedBytes(const Node& node);
    void moveOne(Node& root, const QString& from, const QString& to) const;
    Located freeSlot(Node& root, const QString& path, bool wantFile) const;
    Node& seedParent(const QStringList& segments, const QDateTime& modified);
    void reserve(qint64 added, const QString& path) const;

    const Clock* m_clock;
    Node m_root;
    qint64 m_storedBytes = 0;
};

} // namespace orvo::dev
