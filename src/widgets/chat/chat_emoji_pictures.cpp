#include "widgets/chat/chat_emoji_pictures.h"

#include "theme/app_theme.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <cmath>
#include <optional>
#include <vector>

namespace orvo {

namespace {

enum : int {
    SequenceProperty = QTextFormat::UserProperty + 0x4500, // QString: the emoji sequence
    KeyProperty,                                           // QString: font and sequence
};

// How many answers of drawnAsEmoji are kept before they are forgotten: a text of every
// character there is cannot grow them for good.
constexpr qsizetype kDrawnAsEmojiCap = 65536;

// Characters no emoji begins with, or that are sure to come from a text font: Latin and the
// other alphabets, CJK ideographs and Hangul. Emoji live in the symbol blocks and beyond.
bool mayBeEmoji(char32_t c) {
    return c >= 0x2000 && !(c >= 0x3400 && c <= 0x9fff) && !(c >= 0xac00 && c <= 0xd7a3);
}

char32_t codePointAt(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

// The colour emoji family: the last of the theme's fallback order.
const QString& emojiFamily() {
    static const QString family = AppTheme::fontFamilies().constLast();
    return family;
}

int ratioKey(qreal pixelRatio) {
    return qRound(pixelRatio * 100);
}

} // namespace

ChatEmojiPictures::ChatEmojiPictures(QObject* parent) : QObject(parent) {}

void ChatEmojiPictures::install(QTextDocument& document) {
    document.documentLayout()->registerHandler(ObjectType, this);
}

bool ChatEmojiPictures::hasCharacter(const QString& family, char32_t c) {
    auto it = m_rawFonts.find(family);
    if (it == m_rawFonts.end()) {
        QRawFont raw = QRawFont::fromFont(QFont(family));
        // A family that is not installed is matched by another one: it has nothing.
        if (raw.familyName().compare(family, Qt::CaseInsensitive) != 0)
            raw = QRawFont();
        it = m_rawFonts.insert(family, raw);
    }
    return it->isValid() && it->supportsCharacter(c);
}

bool ChatEmojiPictures::drawnAsEmoji(char32_t c, const QFont& font) {
    const QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    const qsizetype emoji = families.indexOf(emojiFamily());
    if (emoji < 0)
        return false;
    const QString before = families.mid(0, emoji).join(u'\n');
    QHash<char32_t, bool>& known = m_drawnAsEmoji[before];
    if (auto it = known.constFind(c); it != known.constEnd())
        return *it;
    bool drawn = hasCharacter(emojiFamily(), c);
    for (qsizetype i = 0; i < emoji && drawn; ++i)
        drawn = !hasCharacter(families.at(i), c);
    if (++m_drawnAsEmojiSize > kDrawnAsEmojiCap) {
        m_drawnAsEmoji.clear();
        m_drawnAsEmojiSize = 1;
        m_drawnAsEmoji[before].insert(c, drawn);
    } else {
        known.insert(c, drawn);
    }
    return drawn;
}

void ChatEmojiPictures::replaceEmoji(QTextDocument& document) {
    struct Found {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Found> found;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // A line through or under the text is drawn for text alone: such emoji stay text.
            if (format.objectType() != QTextFormat::NoObject || format.fontUnderline() ||
                format.fontStrikeOut() || format.fontOverline())
                continue;
            const QString text = fragment.text();
            std::optional<QFont> font;
            std::optional<QTextBoundaryFinder> clusters;
            QString fontKey;
            for (qsizetype i = 0; i < text.size();) {
                const char32_t c = codePointAt(text, i);
                const qsizetype width = c > 0xffff ? 2 : 1;
                if (!mayBeEmoji(c)) {
                    i += width;
                    continue;
                }
                if (!font) {
                    font = format.font().resolve(defaultFont);
                    fontKey = font->key();
                }
                if (!drawnAsEmoji(c, *font)) {
                    i += width;
                    continue;
                }
                if (!clusters)
                    clusters.emplace(QTextBoundaryFinder::Grapheme, text);
                clusters->setPosition(i);
                // A mark within a sequence (a keycap's) begins no picture of its own.
                if (!clusters->isAtBoundary()) {
                    i += width;
                    continue;
                }
                qsizetype end = qMax(clusters->toNextBoundary(), i + width);
                if (end - i > kLongestSequence) {
                    end = i + kLongestSequence;
                    if (text.at(end - 1).isHighSurrogate())
                        --end;
                }
                const QString sequence = text.mid(i, end - i);
                QTextCharFormat object = format;
                object.setObjectType(ObjectType);
                object.setVerticalAlignment(QTextCharFormat::AlignBottom);
                object.setFont(*font);
                object.setProperty(SequenceProperty, sequence);
                object.setProperty(KeyProperty, fontKey + u'\n' + sequence);
                found.push_back({fragment.position() + int(i), int(end - i), std::move(object)});
                i = end;
            }
        }
    }
    if (found.empty())
        return;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), it->format);
    }
    cursor.endEditBlock();
}

QString ChatEmojiPictures::text(const QTextCursor& cursor) {
    const QString selected = cursor.selectedText();
    if (!selected.contains(QChar::ObjectReplacementCharacter) || !cursor.document())
        return selected;
    const int start = cursor.selectionStart();
    QString out;
    out.reserve(selected.size() * 2);
    QTextCursor at(cursor.document());
    for (qsizetype i = 0; i < selected.size(); ++i) {
        if (selected.at(i) != QChar::ObjectReplacementCharacter) {
            out.append(selected.at(i));
            continue;
        }
        // The format of the character before a position.
        at.setPosition(start + int(i) + 1);
        const QTextCharFormat format = at.charFormat();
        out.append(format.objectType() == ObjectType ? format.stringProperty(SequenceProperty)
                                                     : QString(QChar::ObjectReplacementCharacter));
    }
    return out;
}

ChatEmojiPictures::Picture& ChatEmojiPictures::picture(const QTextFormat& format) {
    const QString key = format.stringProperty(KeyProperty);
    if (Picture* known = m_pictures.object(key))
        return *known;
    auto* made = new Picture;
    QTextLayout layout(format.stringProperty(SequenceProperty), format.toCharFormat().font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    made->advance = line.horizontalAdvance();
    made->ascent = line.ascent();
    made->descent = line.descent();
    made->margin = std::ceil(line.height() / 4);
    m_pictures.insert(key, made);
    return *made;
}

const QImage& ChatEmojiPictures::image(Picture& picture, const QTextFormat& format, qreal pixelRatio) {
    QImage& image = picture.images[ratioKey(pixelRatio)];
    if (!image.isNull())
        return image;
    const QSizeF size(picture.advance + 2 * picture.margin,
                      picture.ascent + picture.descent + 2 * picture.margin);
    image = QImage(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio),
                   QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(format.toCharFormat().font());
    painter.drawText(QPointF(picture.margin, picture.margin + picture.ascent),
                     format.stringProperty(SequenceProperty));
    return image;
}

QSizeF ChatEmojiPictures::intrinsicSize(QTextDocument*, int, const QTextFormat& format) {
    // As high as a line of its font, at the line's bottom (AlignBottom): the line keeps its
    // height, and a line of emoji alone is as high as a line of text.
    const Picture& shown = picture(format);
    return {shown.advance, shown.ascent + shown.descent};
}

void ChatEmojiPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format) {
    if (!painter)
        return;
    Picture& shown = picture(format);
    const qreal pixelRatio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QImage& drawn = image(shown, format, pixelRatio);
    // The object's bottom is the line's; the baseline lies a descent above it.
    const QPointF baseline(rect.left(), rect.bottom() - shown.descent);
    QPointF origin = baseline - QPointF(shown.margin, shown.margin + shown.ascent);
    // On the device pixels the glyph would take: glyphs go to the whole pixel left of their
    // position and to the nearest baseline, in the picture as in the line.
    const QTransform& device = painter->deviceTransform();
    if (device.type() <= QTransform::TxScale) {
        const QPointF at = device.map(baseline);
        origin = device.inverted().map(
            QPointF(std::floor(at.x()) - std::floor(shown.margin * pixelRatio),
                    std::round(at.y()) - std::round((shown.margin + shown.ascent) * pixelRatio)));
    }
    painter->drawImage(origin, drawn);
}

} // namespace orvo
