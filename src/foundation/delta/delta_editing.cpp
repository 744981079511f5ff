#include "foundation/delta/delta_editing.h"

#include "foundation/delta/delta_attributes.h"
#include "foundation/delta/delta_styler.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace orvo {

namespace {

bool* boolMember(DeltaInlineFormat& f, DeltaInlineKey key) {
    switch (key) {
    case DeltaInlineKey::Bold:
        return &f.bold;
    case DeltaInlineKey::Italic:
        return &f.italic;
    case DeltaInlineKey::Underline:
        return &f.underline;
    case DeltaInlineKey::Strike:
        return &f.strike;
    case DeltaInlineKey::Code:
        return &f.code;
    default:
        return nullptr;
    }
}

QString* textMember(DeltaInlineFormat& f, DeltaInlineKey key) {
    switch (key) {
    case DeltaInlineKey::Color:
        return &f.color;
    case DeltaInlineKey::Background:
        return &f.background;
    case DeltaInlineKey::Link:
        return &f.link;
    default:
        return nullptr;
    }
}

void apply(DeltaInlineFormat& f, DeltaInlineKey key, const QVariant& value) {
    if (bool* b = boolMember(f, key))
        *b = value.toBool();
    else if (QString* s = textMember(f, key))
        *s = value.typeId() == QMetaType::Bool ? QString() : value.toString();
}

struct Piece {
    int start;
    int end;
    QTextCharFormat format;
    bool inQuote;
};

// The formatted pieces between two positions, cut at the ends.
std::vector<Piece> pieces(const QTextDocument& document, int start, int end) {
    std::vector<Piece> out;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        const bool inQuote = block.blockFormat().boolProperty(delta_property::Blockquote);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const int s = std::max(start, f.position());
            const int e = std::min(end, f.position() + f.length());
            if (s < e)
                out.push_back({s, e, f.charFormat(), inQuote});
        }
    }
    return out;
}

QTextCharFormat restyled(const QTextCharFormat& old, const DeltaInlineFormat& f, const DeltaStyle& style,
                         bool inQuote) {
    if (auto embed = DeltaEmbed::fromCharFormat(old))
        return DeltaStyler::embedFormat(*embed, f);
    return DeltaStyler::charFormat(f, style, inQuote);
}

bool inQuoteAt(const QTextCursor& cursor) {
    return cursor.block().blockFormat().boolProperty(delta_property::Blockquote);
}

} // namespace

bool DeltaEditing::hasInline(const QTextCursor& cursor, DeltaInlineKey key) {
    auto carries = [key](const QTextFormat& format) {
        DeltaInlineFormat f = DeltaInlineFormat::fromCharFormat(format);
        if (bool* b = boolMember(f, key))
            return *b;
        return !textMember(f, key)->isEmpty();
    };
    if (!cursor.hasSelection())
        return carries(cursor.charFormat());
    const auto all = pieces(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
    return !all.empty() &&
           std::all_of(all.begin(), all.end(), [&](const Piece& p) { return carries(p.format); });
}

QString DeltaEditing::inlineText(const QTextCursor& cursor, DeltaInlineKey key) {
    auto valueOf = [key](const QTextFormat& format) {
        DeltaInlineFormat f = DeltaInlineFormat::fromCharFormat(format);
        QString* s = textMember(f, key);
        return s ? *s : QString();
    };
    if (!cursor.hasSelection())
        return valueOf(cursor.charFormat());
    const auto all = pieces(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
    if (all.empty())
        return {};
    const QString first = valueOf(all.front().format);
    for (const Piece& p : all)
        if (valueOf(p.format) != first)
            return {};
    return first;
}

bool DeltaEditing::isBlockquote(const QTextCursor& cursor) {
    const QTextDocument* document = cursor.document();
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    for (; block.isValid(); block = block.next()) {
        if (!block.blockFormat().boolProperty(delta_property::Blockquote))
            return false;
        if (block == last)
            break;
    }
    return true;
}

void DeltaEditing::setInline(QTextCursor& cursor, DeltaInlineKey key, const QVariant& value,
                             const DeltaStyle& style) {
    if (!cursor.hasSelection()) {
        DeltaInlineFormat f = DeltaInlineFormat::fromCharFormat(cursor.charFormat());
        apply(f, key, value);
        cursor.setCharFormat(DeltaStyler::charFormat(f, style, inQuoteAt(cursor)));
        return;
    }
    const auto all = pieces(*cursor.document(), cursor.selectionStart(), cursor.selectionEnd());
    QTextCursor edit(cursor.document());
    edit.beginEditBlock();
    for (const Piece& p : all) {
        DeltaInlineFormat f = DeltaInlineFormat::fromCharFormat(p.format);
        apply(f, key, value);
        edit.setPosition(p.start);
        edit.setPosition(p.end, QTextCursor::KeepAnchor);
        edit.setCharFormat(restyled(p.format, f, style, p.inQuote));
    }
    edit.endEditBlock();
}

void DeltaEditing::setBlockquote(QTextCursor& cursor, bool on, const DeltaStyle& style) {
    QTextDocument* document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextCursor edit(document);
    edit.beginEditBlock();
    QTextBlock block = document->findBlock(start);
    const QTextBlock last = document->findBlock(end);
    for (; block.isValid(); block = block.next()) {
        DeltaLineFormat line = DeltaLineFormat::fromBlockFormat(block.blockFormat());
        line.blockquote = on;
        edit.setPosition(block.position());
        edit.setBlockFormat(DeltaStyler::blockFormat(line, style));
        if (block == last)
            break;
    }
    DeltaStyler::restyleBlocks(*document, start, end, style);
    edit.endEditBlock();
    // The format of the next typed character follows the line's new look.
    if (!cursor.hasSelection())
        cursor.setCharFormat(
            DeltaStyler::charFormat(DeltaInlineFormat::fromCharFormat(cursor.charFormat()), style, on));
}

void DeltaEditing::insertEmbed(QTextCursor& cursor, const DeltaEmbed& embed) {
    QTextCharFormat format;
    embed.writeTo(format);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

std::optional<DeltaEmbed> DeltaEditing::embedAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (position >= f.position() && position < f.position() + f.length())
            return DeltaEmbed::fromCharFormat(f.charFormat());
    }
    return std::nullopt;
}

} // namespace orvo
