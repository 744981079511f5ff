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

} // namespace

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
    if (path.trimmed().isEmpty())
        return refused(path);
    if (startsWith(path, "file:")) {
        // Only "file:///…": "file://host/…" names a share on another computer.
        if (!startsWith(path, "file:///") || QUrl(path).toLocalFile().isEmpty())
            return refused(path);
        return {Kind::LocalFile, path};
    }
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression drive(QStringLiteral(R"(^[A-Za-z]:[\\/])"));
    if (scheme.match(path).hasMatch() && !drive.match(path).hasMatch())
        return refused(path);
    return {Kind::LocalFile, path};
}

QString ImageSource::filePath(const QString& assetRoot) const {
    switch (m_kind) {
    case Kind::Asset:
        return QDir(assetRoot).filePath(m_text);
    case Kind::LocalFile:
        return startsWith(m_text, "file:///") ? QUrl(m_text).toLocalFile() : m_text;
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
