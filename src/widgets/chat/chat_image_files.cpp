#include "widgets/chat/chat_image_files.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "utils/chat_image_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QUuid>

namespace orvo {

namespace {

bool writeNew(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

ChatImageFiles::ChatImageFiles(const AppConfig& config, const Clock& clock)
    : m_config(config), m_folder(chatImageFolder(config)), m_clock(clock) {}

ChatImageFiles ChatImageFiles::forCurrentContext() {
    AppContext& context = AppContext::current();
    return ChatImageFiles(context.config(), context.clock());
}

QString ChatImageFiles::pastedFileName(const QDateTime& time) {
    return QStringLiteral("image-file-") + time.toString(QStringLiteral("yyyy-MM-ddTHH_mm_ss.zzz")) +
           QStringLiteral(".png");
}

QString ChatImageFiles::freeName(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (!dir.exists(name))
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size());
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
        if (!dir.exists(candidate))
            return candidate;
    }
}

bool ChatImageFiles::ensureFolder() const {
    return !makeChatImageFolder(m_config).isEmpty();
}

std::optional<QString> ChatImageFiles::writePasted(const QImage& image) const {
    if (image.isNull() || !ensureFolder())
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    const QString path = QDir(m_folder).filePath(freeName(m_folder, pastedFileName(m_clock.now())));
    if (!writeNew(path, png))
        return std::nullopt;
    return path;
}

std::optional<QString> ChatImageFiles::copyPicked(const QString& sourcePath) const {
    if (!ensureFolder() || !QFileInfo(sourcePath).isFile())
        return std::nullopt;
    // The picked name stays out of it: a fresh name holds no separator or reserved word.
    const QString suffix = QFileInfo(sourcePath).suffix().toLower();
    QString name = QStringLiteral("image-pick-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!suffix.isEmpty() && suffix.size() <= 8 && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
            return c.unicode() < 128 && c.isLetterOrNumber();
        }))
        name += QLatin1Char('.') + suffix;
    const QString path = QDir(m_folder).filePath(freeName(m_folder, name));
    // QFile::copy goes through a temporary file and never replaces an existing one.
    if (!QFile::copy(sourcePath, path))
        return std::nullopt;
    return path;
}

} // namespace orvo
