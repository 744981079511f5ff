#include "pages/cloud_server/server_manage/files/components/file_icon.h"

#include "pages/cloud_server/server_manage/files/components/file_kind_colors.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/kit_drawing/cached_paint.h"

#include <QFont>
#include <QHash>
#include <QPainter>

// The file kinds' glyphs join the hosted-server icon set from a resource file of their own.
static void registerFileGlyphs() {
    Q_INIT_RESOURCE(cloud_server_files);
}

namespace orvo {

namespace c = file_kind_colors;

namespace {

constexpr qreal kDesignSize = 24;
constexpr qreal kBadgeLift = 2.4;

TintedIcon& glyph(const char* name) {
    static const bool registered = (registerFileGlyphs(), true);
    Q_UNUSED(registered);
    static QHash<QString, TintedIcon> glyphs;
    const QString key = QString::fromLatin1(name);
    auto it = glyphs.find(key);
    if (it == glyphs.end())
        it = glyphs.insert(key, TintedIcon(cloudServerIcon(key)));
    return *it;
}

} // namespace

FileIconStyle fileIconStyle(FileType type) {
    switch (type) {
    case FileType::folder:
        return {"folder", c::kAmber};
    case FileType::image:
        return {"image", c::kBlue};
    case FileType::json:
        return {"insert_drive_file", std::nullopt, "{...}", 7.2, std::nullopt};
    case FileType::yml:
        return {"insert_drive_file", std::nullopt, "YML", 6, std::nullopt};
    case FileType::properties:
        return {"settings", c::kBlue, "PROP", 4.8, c::kBlue};
    case FileType::js:
        return {"code", c::kYellow800, "JS", 6, c::kYellow900};
    case FileType::sh:
        return {"terminal", c::kGreen, "SH", 6, c::kGreen};
    case FileType::text:
        return {"text_snippet", std::nullopt, "TXT", 6, std::nullopt};
    case FileType::xml:
        return {"code", c::kOrange, "XML", 6, c::kOrange};
    case FileType::jar:
        return {"miscellaneous_services", c::kOrange, "JAR", 6, c::kOrange};
    case FileType::audio:
        return {"audio_file", c::kPurple};
    case FileType::video:
        return {"video_file", c::kRed};
    case FileType::zip:
        return {"archive", c::kTeal, "ZIP", 6, c::kTeal};
    case FileType::rar:
        return {"archive", c::kDeepPurple, "RAR", 6, c::kDeepPurple};
    case FileType::sevenZ:
        return {"archive", c::kIndigo, "7Z", 6, c::kIndigo};
    case FileType::archive:
        return {"archive", c::kBrown, "TAR", 6, c::kBrown};
    case FileType::pdf:
        return {"picture_as_pdf", c::kRed, "PDF", 6, c::kRed};
    case FileType::word:
        return {"description", c::kBlue, "DOC", 6, c::kBlue};
    case FileType::excel:
        return {"grid_on", c::kGreen, "XLS", 6, c::kGreen};
    case FileType::powerpoint:
        return {"slideshow", c::kPurple, "PPT", 6, c::kPurple};
    case FileType::unknown:
        break;
    }
    return {"insert_drive_file", std::nullopt};
}

void paintFileIcon(QPainter& painter, const QRect& box, FileType type, const QColor& textColor) {
    const FileIconStyle style = fileIconStyle(type);
    const QColor color = style.color ? QColor::fromRgba(*style.color) : textColor;
    const QColor badgeColor = style.badgeColor ? QColor::fromRgba(*style.badgeColor) : textColor;
    const QString key = QStringLiteral("file-icon/%1/%2/%3")
                            .arg(int(type))
                            .arg(color.rgba(), 0, 16)
                            .arg(badgeColor.rgba(), 0, 16);
    paintCached(painter, box, key, [&](QPainter& p, const QRect& r) {
        glyph(style.glyph).paint(p, r, color);
        if (!style.badge)
            return;
        const qreal scale = r.height() / kDesignSize;
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(qMax(1, qRound(style.badgeSize * scale)));
        p.setFont(font);
        p.setPen(badgeColor);
        const QRectF text(r.left(), r.top(), r.width(), r.height() - kBadgeLift * scale);
        p.drawText(text, Qt::AlignHCenter | Qt::AlignBottom, QString::fromLatin1(style.badge));
    });
}

} // namespace orvo
