#include "utils/image_source.h"

#include "foundation/url_encoding.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace orvo {

namespace {

bool startsWith(const QString& text, const char* prefix) {
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

bool hasDrive(const QString& path) {
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:[\\/])"));
    return drive.match(path).hasMatch();
}

// "scheme:" at the start, other than a drive letter.
bool hasScheme(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return scheme.match(text).hasMatch() && !hasDrive(text);
}

// "\\host\share", "//host/share" and the device forms "\\?\…" and "\\.\…".
bool isSharePath(const QString& path) {
    return path.size() >= 2 && (path[0] == u'\\' || path[0] == u'/') && (path[1] == u'\\' || path[1] == u'/');
}

} // namespace

QString localPathFromImageAddress(const QString& address, LocalPathStyle style) {
    if (address.trimmed().isEmpty())
        return {};
    if (!startsWith(address, "file:"))
        return hasScheme(address) ? QString() : address;
    // Only "file:///…": "file://host/…" names a share on another computer.
    if (!startsWith(address, "file:///"))
        return {};
    // The slash after "file://" starts the path; on Windows it stands before the drive letter.
    QString path = QUrl::fromPercentEncoding(address.mid(7).toUtf8());
    if (style == LocalPathStyle::Windows && hasDrive(path.mid(1)))
        path.remove(0, 1);
    return isSharePath(path) ? QString() : path;
}

ImageSource ImageSource::web(const QString& address) {
    if (!startsWith(address, "http://") && !startsWith(address, "https://"))
        return refused(address);
    if (!isWebAddress(QUrl(address)))
        return refused(address);
    return {Kind::Web, address};
}

ImageSource ImageSource::asset(const QString& path) {
    if (!path.startsWith(QLatin1String("assets/")) || path.contains(QLatin1String("..")) ||
        path.contains(u'\\'))
        return refused(path);
    return {Kind::Asset, path};
}

ImageSource ImageSource::localFile(const QString& path) {
    if (path.trimmed().isEmpty() || hasScheme(path) || isSharePath(path))
        return refused(path);
    return {Kind::LocalFile, path};
}

ImageSource ImageSource::pickedFile(const QString& path) {
    if (path.trimmed().isEmpty() || hasScheme(path))
        return refused(path);
    return {Kind::PickedFile, path};
}

ImageSource ImageSource::fromAddress(const QString& address) {
    if (startsWith(address, "http://") || startsWith(address, "https://"))
        return web(address);
    const QString path = localPathFromImageAddress(address);
    return path.isEmpty() ? refused(address) : localFile(path);
}

QString ImageSource::filePath(const QString& assetRoot) const {
    switch (m_kind) {
    case Kind::Asset:
        return QDir(assetRoot).filePath(m_text);
    case Kind::LocalFile:
    case Kind::PickedFile:
        return m_text;
    case Kind::None:
    case Kind::Web:
        break;
    }
    return {};
}

QString ImageSource::key() const {
    return QString::number(int(m_kind)) + u':' + m_text;
}

} // namespace orvo
