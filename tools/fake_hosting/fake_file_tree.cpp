#include "fake_file_tree.h"

#include "fake_path.h"

namespace orvo::dev {

namespace {

FakePath pathOf(const QString& text) {
    auto path = fakePath(text);
    if (!path)
        throw FakeTreeError(QStringLiteral("路径无效: %1").arg(text));
    return *path;
}

// The text of a folder path with its trailing "/", for messages that name an entry in it.
QString folderText(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString joined(const QStringList& segments, bool folder) {
    if (segments.isEmpty())
        return QStringLiteral("/");
    return QLatin1Char('/') + segments.join(QLatin1Char('/')) + (folder ? QStringLiteral("/") : QString());
}

bool isInside(const QStringList& inner, const QStringList& outer) {
    return inner.size() > outer.size() && inner.mid(0, outer.size()) == outer;
}

FakeTreeError missing(const QString& path) {
    return FakeTreeError(QStringLiteral("文件或文件夹不存在: %1").arg(path));
}

FakeTreeError taken(const QString& path) {
    return FakeTreeError(QStringLiteral("已存在同名文件或文件夹: %1").arg(path));
}

} // namespace

FakeFileTree::FakeFileTree(const Clock& clock) : m_clock(&clock) {
    m_root.modified = clock.now();
}

FakeFileTree::Node* FakeFileTree::find(Node& root, const QStringList& segments) {
    Node* node = &root;
    for (const QString& segment : segments) {
        if (!node->folder)
            return nullptr;
        auto it = node->children.find(segment);
        if (it == node->children.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

FakeFileTree::Node& FakeFileTree::folderAt(Node& root, const QStringList& segments, const QString& path) {
    Node* node = find(root, segments);
    if (!node)
        throw FakeTreeError(QStringLiteral("文件夹不存在: %1").arg(path));
    if (!node->folder)
        throw FakeTreeError(QStringLiteral("不是文件夹: %1").arg(path));
    return *node;
}

qint64 FakeFileTree::storedBytes(const Node& node) {
    if (!node.folder)
        return node.content ? 0 : node.bytes.size();
    qint64 sum = 0;
    for (const auto& [name, child] : node.children)
        sum += storedBytes(child);
    return sum;
}

void FakeFileTree::reserve(qint64 added, const QString& path) const {
    if (m_storedBytes + added > kMaxStoredBytes)
        throw FakeTreeError(QStringLiteral("存储空间不足: %1").arg(path));
}

FakeFileTree::Located FakeFileTree::freeSlot(Node& root, const QString& path, bool wantFile) const {
    const FakePath target = pathOf(path);
    if (target.segments.isEmpty())
        throw taken(path);
    if (wantFile && target.folder)
        throw FakeTreeError(QStringLiteral("不是文件: %1").arg(path));
    const QStringList parentSegments = target.segments.mid(0, target.segments.size() - 1);
    Node& parent = folderAt(root, parentSegments, joined(parentSegments, true));
    if (parent.children.count(target.segments.last()))
        throw taken(path);
    return Located{&parent, target.segments.last()};
}

std::vector<FakeEntry> FakeFileTree::list(const QString& folder) const {
    const FakePath path = pathOf(folder);
    const Node& node = folderAt(const_cast<Node&>(m_root), path.segments, folder);
    std::vector<FakeEntry> entries;
    entries.reserve(node.children.size());
    for (const bool folders : {true, false})
        for (const auto& [name, child] : node.children)
            if (child.folder == folders)
                entries.push_back(
                    FakeEntry{name, child.folder, child.folder ? 0 : child.size, child.modified});
    return entries;
}

QByteArray FakeFileTree::read(const QString& file) const {
    const FakePath path = pathOf(file);
    const Node* node = find(const_cast<Node&>(m_root), path.segments);
    if (!node || (path.folder && !node->folder))
        throw FakeTreeError(QStringLiteral("文件不存在: %1").arg(file));
    if (node->folder)
        throw FakeTreeError(QStringLiteral("不是文件: %1").arg(file));
    return node->content ? node->content() : node->bytes;
}

void FakeFileTree::write(const QString& file, const QByteArray& bytes) {
    const FakePath path = pathOf(file);
    if (path.folder)
        throw FakeTreeError(QStringLiteral("不是文件: %1").arg(file));
    const QStringList parentSegments = path.segments.mid(0, path.segments.size() - 1);
    Node& parent = folderAt(m_root, parentSegments, joined(parentSegments, true));
    auto existing = parent.children.find(path.segments.last());
    if (existing != parent.children.end() && existing->second.folder)
        throw FakeTreeError(QStringLiteral("已存在同名文件夹: %1").arg(file));
    if (bytes.size() > kMaxFileBytes)
        throw FakeTreeError(QStringLiteral("文件过大: %1").arg(file));
    const qint64 freed = existing == parent.children.end() ? 0 : storedBytes(existing->second);
    reserve(bytes.size() - freed, file);

    const QDateTime now = m_clock->now();
    if (existing == parent.children.end()) {
        existing = parent.children.emplace(path.segments.last(), Node{}).first;
        parent.modified = now;
    }
    existing->second = Node{false, {}, bytes, bytes.size(), {}, now};
    m_storedBytes += bytes.size() - freed;
}

void FakeFileTree::createFolder(const QString& folder) {
    const Located slot = freeSlot(m_root, folder, false);
    const QDateTime now = m_clock->now();
    slot.parent->children.emplace(slot.name, Node{true, {}, {}, 0, {}, now});
    slot.parent->modified = now;
}

void FakeFileTree::moveOne(Node& root, const QString& from, const QString& to) const {
    const FakePath source = pathOf(from);
    if (source.segments.isEmpty())
        throw FakeTreeError(QStringLiteral("不能移动根目录: %1").arg(from));
    const QStringList sourceParentSegments = source.segments.mid(0, source.segments.size() - 1);
    Node* sourceParent = find(root, sourceParentSegments);
    Node* node = find(root, source.segments);
    if (!node || (source.folder && !node->folder))
        throw missing(from);
    const FakePath target = pathOf(to);
    if (node->folder && isInside(target.segments, source.segments))
        throw FakeTreeError(QStringLiteral("不能把文件夹移动到它自己里面: %1").arg(to));
    const Located slot = freeSlot(root, to, !node->folder);

    const QDateTime now = m_clock->now();
    auto handle = sourceParent->children.extract(source.segments.last());
    handle.key() = slot.name;
    slot.parent->children.insert(std::move(handle));
    sourceParent->modified = now;
    slot.parent->modified = now;
}

void FakeFileTree::move(const std::vector<std::pair<QString, QString>>& moves) {
    // Later moves see the earlier ones, so they run on a copy that replaces the tree only when
    // every one of them succeeded.
    Node scratch = m_root;
    for (const auto& [from, to] : moves)
        moveOne(scratch, from, to);
    m_root = std::move(scratch);
}

void FakeFileTree::copy(const QString& from, const QString& to) {
    const FakePath source = pathOf(from);
    const Node* node = find(m_root, source.segments);
    if (source.segments.isEmpty())
        throw FakeTreeError(QStringLiteral("不能复制根目录: %1").arg(from));
    if (!node || (source.folder && !node->folder))
        throw missing(from);
    const FakePath target = pathOf(to);
    if (node->folder && isInside(target.segments, source.segments))
        throw FakeTreeError(QStringLiteral("不能把文件夹复制到它自己里面: %1").arg(to));
    const Located slot = freeSlot(m_root, to, !node->folder);
    const qint64 added = storedBytes(*node);
    reserve(added, to);

    const QDateTime now = m_clock->now();
    Node copied = *node;
    const std::function<void(Node&)> stamp = [&](Node& n) {
        n.modified = now;
        for (auto& [name, child] : n.children)
            stamp(child);
    };
    stamp(copied);
    slot.parent->children.emplace(slot.name, std::move(copied));
    slot.parent->modified = now;
    m_storedBytes += added;
}

void FakeFileTree::remove(const QString& folder, const QStringList& names) {
    Node& parent = folderAt(m_root, pathOf(folder).segments, folder);
    for (const QString& name : names) {
        if (!isFakeName(name))
            throw FakeTreeError(QStringLiteral("名称无效: %1").arg(folderText(folder) + name));
        if (!parent.children.count(name))
            throw missing(folderText(folder) + name);
    }
    for (const QString& name : names) {
        auto it = parent.children.find(name);
        if (it == parent.children.end())
            continue; // named twice
        m_storedBytes -= storedBytes(it->second);
        parent.children.erase(it);
    }
    if (!names.isEmpty())
        parent.modified = m_clock->now();
}

FakeFileTree::Node& FakeFileTree::seedParent(const QStringList& segments, const QDateTime& modified) {
    Node* node = &m_root;
    for (const QString& segment : segments) {
        auto it = node->children.try_emplace(segment, Node{true, {}, {}, 0, {}, modified}).first;
        if (!it->second.folder)
            throw FakeTreeError(QStringLiteral("不是文件夹: %1").arg(segment));
        node = &it->second;
    }
    return *node;
}

void FakeFileTree::seedFolder(const QString& folder, const QDateTime& modified) {
    seedParent(pathOf(folder).segments, modified);
}

void FakeFileTree::seedFile(const QString& file, const QByteArray& bytes, const QDateTime& modified) {
    const FakePath path = pathOf(file);
    Node& parent = seedParent(path.segments.mid(0, path.segments.size() - 1), modified);
    Node& node = parent.children[path.segments.last()];
    m_storedBytes += bytes.size() - storedBytes(node);
    node = Node{false, {}, bytes, bytes.size(), {}, modified};
}

void FakeFileTree::seedFile(const QString& file, qint64 size, FakeContent content,
                            const QDateTime& modified) {
    const FakePath path = pathOf(file);
    Node& parent = seedParent(path.segments.mid(0, path.segments.size() - 1), modified);
    Node& node = parent.children[path.segments.last()];
    m_storedBytes -= storedBytes(node);
    node = Node{false, {}, {}, size, std::move(content), modified};
}

int FakeFileTree::fileCount() const {
    const std::function<int(const Node&)> count = [&](const Node& n) {
        if (!n.folder)
            return 1;
        int sum = 0;
        for (const auto& [name, child] : n.children)
            sum += count(child);
        return sum;
    };
    return count(m_root);
}

qint64 FakeFileTree::totalSize() const {
    const std::function<qint64(const Node&)> size = [&](const Node& n) {
        if (!n.folder)
            return n.size;
        qint64 sum = 0;
        for (const auto& [name, child] : n.children)
            sum += size(child);
        return sum;
    };
    return size(m_root);
}

} // namespace orvo::dev
