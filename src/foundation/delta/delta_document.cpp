#include "foundation/delta/delta_document.h"

#include "foundation/delta/delta_attributes.h"
#include "foundation/delta/delta_styler.h"
#include "foundation/delta/texts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <deque>
#include <vector>

namespace orvo {

namespace {

const char* const kBoolAttributes[] = {"bold", "italic", "underline", "strike", "code", "blockquote"};
const char* const kTextAttributes[] = {"color", "background", "link"};
const char* const kTextEmbeds[] = {"image", "video", "timeStamp"};

template <size_t N> bool oneOf(const std::string& key, const char* const (&list)[N]) {
    for (const char* k : list)
        if (key == k)
            return true;
    return false;
}

QString at(size_t index) {
    return QStringLiteral("operation %1").arg(index + 1);
}

std::optional<QString> checkAttributes(const Json& attributes, size_t index) {
    if (attributes.is_null())
        return std::nullopt;
    if (!attributes.is_object())
        return at(index) + QStringLiteral(": \"attributes\" is not an object");
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        const Json& v = it.value();
        if (v.is_null())
            continue;
        if (oneOf(it.key(), kBoolAttributes) && !v.is_boolean())
            return at(index) +
                   QStringLiteral(": \"%1\" is not true or false").arg(QString::fromStdString(it.key()));
        if (oneOf(it.key(), kTextAttributes) && !v.is_string())
            return at(index) + QStringLiteral(": \"%1\" is not a text").arg(QString::fromStdString(it.key()));
    }
    return std::nullopt;
}

std::optional<QString> checkOp(const Json& op, size_t index) {
    if (!op.is_object())
        return at(index) + QStringLiteral(" is not an object");
    for (auto it = op.begin(); it != op.end(); ++it) {
        const std::string& key = it.key();
        if (key == "retain" || key == "delete")
            return at(index) + QStringLiteral(" is a \"%1\"; a document holds only inserts")
                                   .arg(QString::fromStdString(key));
        if (key != "insert" && key != "attributes")
            return at(index) + QStringLiteral(" has the unknown key \"%1\"").arg(QString::fromStdString(key));
    }
    const auto insert = op.find("insert");
    if (insert == op.end())
        return at(index) + QStringLiteral(" has no \"insert\"");
    if (insert->is_object()) {
        if (insert->size() != 1 || insert->begin().key().empty())
            return at(index) + QStringLiteral(": an embed has exactly one key");
        if (oneOf(insert->begin().key(), kTextEmbeds) && !insert->begin().value().is_string())
            return at(index) + QStringLiteral(": the \"%1\" embed does not hold a text")
                                   .arg(QString::fromStdString(insert->begin().key()));
    } else if (!insert->is_string()) {
        return at(index) + QStringLiteral(": \"insert\" is neither a text nor an embed");
    }
    if (const auto attributes = op.find("attributes"); attributes != op.end())
        return checkAttributes(*attributes, index);
    return std::nullopt;
}

// UTF-16 length of UTF-8 text without building a QString: one unit per code point, two for
// those outside the basic plane (lead bytes 0xF0 and above).
int utf16Length(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80)
            ++n;
        if (c >= 0xF0)
            ++n;
    }
    return n;
}

const Json& attributesOf(const Json& op) {
    static const Json none = Json::object(); // immutable
    const auto it = op.find("attributes");
    return it == op.end() || !it->is_object() ? none : *it;
}

// QTextCursor::insertText turns these into block or frame boundaries; inside a line they are
// kept as look-alikes of the same length, so offsets stay those of the delta.
QString insertableText(QString text) {
    for (QChar& c : text) {
        switch (c.unicode()) {
        case u'\r':
        case 0xFDD0: // QTextBeginningOfFrame
        case 0xFDD1: // QTextEndOfFrame
            c = QChar::ReplacementCharacter;
            break;
        case 0x2029: // QChar::ParagraphSeparator
            c = QChar::LineSeparator;
            break;
        default:
            break;
        }
    }
    return text;
}

bool needsCleaning(const QString& text) {
    for (QChar c : text)
        if (c == u'\r' || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1 || c.unicode() == 0x2029)
            return true;
    return false;
}

// Char formats made once per distinct (attributes, quote line) pair of a load.
class FormatCache {
public:
    explicit FormatCache(const DeltaStyle& style) : m_style(style) {}
    const QTextCharFormat& get(const DeltaInlineFormat& format, bool inQuote) {
        for (const Entry& e : m_entries)
            if (e.inQuote == inQuote && e.format == format)
                return e.charFormat;
        m_entries.push_back({format, inQuote, DeltaStyler::charFormat(format, m_style, inQuote)});
        return m_entries.back().charFormat;
    }

private:
    struct Entry {
        DeltaInlineFormat format;
        bool inQuote;
        QTextCharFormat charFormat;
    };
    const DeltaStyle& m_style;
    std::deque<Entry> m_entries; // stable references
};

} // namespace

DeltaDocument::DeltaDocument() : m_ops(Json::array({Json{{"insert", "\n"}}})) {}

std::optional<QString> DeltaDocument::problem(const Json& ops) {
    if (!ops.is_array())
        return QStringLiteral("a document is a list of operations");
    if (ops.empty())
        return QStringLiteral("a document holds at least one operation");
    for (size_t i = 0; i < ops.size(); ++i)
        if (auto p = checkOp(ops[i], i))
            return p;
    const Json& last = ops.back().at("insert");
    if (!last.is_string() || !QByteArrayView(last.get_ref<const std::string&>()).endsWith('\n'))
        return QStringLiteral("a document ends with a line break");
    return std::nullopt;
}

DeltaDocument DeltaDocument::fromJson(const Json& ops) {
    if (auto p = problem(ops))
        throw DeltaFormatError(p->toStdString());
    return DeltaDocument(ops);
}

std::optional<DeltaDocument> DeltaDocument::tryFromJson(const Json& ops) {
    if (problem(ops))
        return std::nullopt;
    return DeltaDocument(ops);
}

DeltaDocument DeltaDocument::fromText(const QString& jsonText) {
    Json ops;
    try {
        ops = parseJson(jsonText);
    } catch (const JsonError& e) {
        throw DeltaFormatError(std::string("not JSON: ") + e.what());
    }
    return fromJson(ops);
}

std::optional<DeltaDocument> DeltaDocument::tryFromText(const QString& jsonText) {
    if (jsonText.trimmed().isEmpty())
        return std::nullopt;
    try {
        return tryFromJson(parseJson(jsonText));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

DeltaDocument DeltaDocument::fromTextOrEmpty(const QString& jsonText) {
    return tryFromText(jsonText).value_or(DeltaDocument());
}

bool DeltaDocument::isDocument(const QString& jsonText) {
    return tryFromText(jsonText).has_value();
}

QString DeltaDocument::toJsonText() const {
    return dumpJsonText(m_ops);
}

int DeltaDocument::length() const {
    int n = 0;
    for (const Json& op : m_ops) {
        const Json& insert = op["insert"];
        n += insert.is_string() ? utf16Length(insert.get_ref<const std::string&>()) : 1;
    }
    return n;
}

bool DeltaDocument::isEmpty() const {
    return length() == 1;
}

bool DeltaDocument::isBlank() const {
    for (const Json& op : m_ops) {
        const Json& insert = op["insert"];
        if (!insert.is_string())
            return false;
        if (!QString::fromStdString(insert.get_ref<const std::string&>()).trimmed().isEmpty())
            return false;
    }
    return true;
}

QString DeltaDocument::defaultEmbedText(const DeltaEmbed& embed) {
    if (embed.type == DeltaEmbed::Image)
        return QString::fromUtf8(delta_texts::kImage);
    if (embed.type == DeltaEmbed::Video)
        return QString::fromUtf8(delta_texts::kVideo);
    if (embed.type == DeltaEmbed::TimeStamp)
        return embed.text();
    return {};
}

QString DeltaDocument::toPlainText(const DeltaEmbedText& embedText) const {
    QString out;
    for (const Json& op : m_ops) {
        const Json& insert = op["insert"];
        if (insert.is_string()) {
            out += QString::fromStdString(insert.get_ref<const std::string&>());
        } else {
            const DeltaEmbed embed{QString::fromStdString(insert.begin().key()), insert.begin().value()};
            out += embedText ? embedText(embed) : defaultEmbedText(embed);
        }
    }
    if (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

void DeltaDocument::writeTo(QTextDocument& document, const DeltaStyle& style) const {
    // A line's attributes sit on the break that ends it, but its look (quote margin, italic)
    // is needed when its text goes in: collect the lines first.
    std::vector<DeltaLineFormat> lines;
    for (const Json& op : m_ops) {
        const Json& insert = op["insert"];
        if (!insert.is_string())
            continue;
        const std::string& text = insert.get_ref<const std::string&>();
        const auto breaks = std::count(text.begin(), text.end(), '\n');
        if (breaks == 0)
            continue;
        const DeltaLineFormat line = DeltaLineFormat::fromJson(attributesOf(op));
        lines.insert(lines.end(), size_t(breaks), line);
    }

    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    document.setDefaultFont(style.font());

    FormatCache formats(style);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    size_t line = 0;
    cursor.setBlockFormat(DeltaStyler::blockFormat(lines[0], style));
    cursor.setBlockCharFormat(formats.get({}, lines[0].blockquote));

    for (const Json& op : m_ops) {
        const Json& insert = op["insert"];
        const DeltaInlineFormat inlineFormat = DeltaInlineFormat::fromJson(attributesOf(op));
        if (insert.is_object()) {
            const DeltaEmbed embed{QString::fromStdString(insert.begin().key()), insert.begin().value()};
            cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                              DeltaStyler::embedFormat(embed, inlineFormat));
            continue;
        }
        const QString text = QString::fromStdString(insert.get_ref<const std::string&>());
        const bool clean = !needsCleaning(text);
        qsizetype from = 0;
        while (from <= text.size()) {
            qsizetype nl = text.indexOf(u'\n', from);
            const qsizetype end = nl < 0 ? text.size() : nl;
            if (end > from && line < lines.size()) {
                const QString piece = text.sliced(from, end - from);
                cursor.insertText(clean ? piece : insertableText(piece),
                                  formats.get(inlineFormat, lines[line].blockquote));
            }
            if (nl < 0)
                break;
            ++line;
            if (line < lines.size())
                cursor.insertBlock(DeltaStyler::blockFormat(lines[line], style),
                                   formats.get({}, lines[line].blockquote));
            from = nl + 1;
        }
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
}

DeltaDocument DeltaDocument::fromTextDocument(const QTextDocument& document) {
    Json ops = Json::array();
    QString pendingText;
    Json pendingAttributes;
    bool pending = false;

    auto flush = [&] {
        if (!pending)
            return;
        Json op = Json::object();
        op["insert"] = pendingText;
        if (!pendingAttributes.empty())
            op["attributes"] = std::move(pendingAttributes);
        ops.push_back(std::move(op));
        pending = false;
        pendingText.clear();
        pendingAttributes = Json();
    };
    auto addText = [&](const QString& text, Json attributes) {
        if (pending && attributes == pendingAttributes) {
            pendingText += text;
            return;
        }
        flush();
        pending = true;
        pendingText = text;
        pendingAttributes = std::move(attributes);
    };

    // Consecutive fragments often share a format: reuse the last attributes object.
    DeltaInlineFormat lastFormat;
    Json lastAttributes = Json::object();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const DeltaInlineFormat inlineFormat = DeltaInlineFormat::fromCharFormat(format);
            if (!(inlineFormat == lastFormat)) {
                lastFormat = inlineFormat;
                lastAttributes = inlineFormat.toJson();
            }
            if (auto embed = DeltaEmbed::fromCharFormat(format)) {
                // Equal neighbouring embeds share one fragment: one operation per character.
                for (qsizetype i = 0; i < fragment.length(); ++i) {
                    flush();
                    Json op = Json::object();
                    op["insert"] = embed->toJson();
                    if (!lastAttributes.empty())
                        op["attributes"] = lastAttributes;
                    ops.push_back(std::move(op));
                }
                continue;
            }
            if (format.objectType() != QTextFormat::NoObject)
                continue; // objects of other origins (pasted images) have no delta form
            addText(fragment.text(), lastAttributes);
        }
        addText(QStringLiteral("\n"), DeltaLineFormat::fromBlockFormat(block.blockFormat()).toJson());
    }
    flush();
    return DeltaDocument(std::move(ops));
}

} // namespace orvo
