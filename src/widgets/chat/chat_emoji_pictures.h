#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRawFont>
#include <QString>
#include <QTextObjectInterface>

class QTextCursor;
class QTextDocument;

namespace orvo {

// The emoji of the history's documents, drawn from pictures. The colour emoji font decodes its
// picture of a glyph again each time the glyph is measured or drawn, which made emoji most of the
// cost of a new row. `replaceEmoji` turns every emoji sequence the colour font would draw into
// one object character holding the sequence (underlined or struck-through ones stay text: the
// line is drawn for text alone). The object is as wide as the sequence and as high as its line,
// and draws a picture of it made once per sequence, font and pixel ratio and shared by every
// document it is installed in (kept for at most kPictureCap sequences), on the device pixels the
// glyph would take: the look stays the same, pixel for pixel. `text` gives the sequences back.
class ChatEmojiPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int ObjectType = QTextFormat::UserObject + 0x45;
    static constexpr int kPictureCap = 1024;
    // A longer sequence (tag characters after tag characters) is drawn from its beginning.
    static constexpr qsizetype kLongestSequence = 32;

    explicit ChatEmojiPictures(QObject* parent = nullptr);

    // Registers the pictures with the document's current layout.
    void install(QTextDocument& document);
    // Replaces every emoji sequence of `document` drawn from the colour emoji font by its picture.
    void replaceEmoji(QTextDocument& document);

    // The selected text of `cursor` as QTextCursor::selectedText gives it, with every emoji
    // picture given back as its sequence.
    static QString text(const QTextCursor& cursor);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    struct Picture {
        qreal advance = 0;
        qreal ascent = 0;
        qreal descent = 0;
        qreal margin = 0;          // around the drawn sequence, for glyphs beyond their advance
        QHash<int, QImage> images; // by pixel ratio in hundredths
    };

    // The colour emoji font draws `c` in `font`: no family before it in the font's fallback
    // order has it.
    bool drawnAsEmoji(char32_t c, const QFont& font);
    bool hasCharacter(const QString& family, char32_t c);
    Picture& picture(const QTextFormat& format);
    const QImage& image(Picture& picture, const QTextFormat& format, qreal pixelRatio);

    QHash<QString, QRawFont> m_rawFonts;                  // by family; invalid for a family not installed
    QHash<QString, QHash<char32_t, bool>> m_drawnAsEmoji; // by the families before the emoji one
    qsizetype m_drawnAsEmojiSize = 0;
    QCache<QString, Picture> m_pictures{kPictureCap};
};

} // namespace orvo
