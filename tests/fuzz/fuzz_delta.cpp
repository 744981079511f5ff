// A rich-text message from another user: a delta document read from its JSON text, loaded into
// a QTextDocument as the chat view and the editor do, and written back as the editor sends it.
// Checked besides the sanitizers: what comes back is a document of the same length (offsets
// stay those of the delta) and the same plain text, a restyle with another theme changes
// nothing of it, and it loads and writes back to itself.
#include "fuzz_support.h"

#include "foundation/delta/delta_document.h"
#include "foundation/delta/delta_styler.h"

#include <QTextDocument>

using namespace orvo;

namespace {

// The look-alikes the loader puts in place of characters a QTextDocument would turn into
// block or frame boundaries.
QString loaded(QString text) {
    for (QChar& c : text) {
        if (c == u'\r' || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
            c = QChar::ReplacementCharacter;
        else if (c == QChar::ParagraphSeparator)
            c = QChar::LineSeparator;
    }
    return text;
}

// The document with the look-alikes in its texts (embed values are kept as they are).
DeltaDocument asLoaded(const DeltaDocument& document) {
    Json ops = document.ops();
    for (Json& op : ops)
        if (op["insert"].is_string())
            op["insert"] = loaded(toQString(op["insert"]));
    return DeltaDocument::fromJson(ops);
}

DeltaDocument throughTextDocument(const DeltaDocument& document, const DeltaStyle& style) {
    QTextDocument text;
    document.writeTo(text, style);
    return DeltaDocument::fromTextDocument(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureGuiApplication();
    const QString jsonText = QString::fromUtf8(fuzz::bytes(data, size));
    const std::optional<DeltaDocument> read = DeltaDocument::tryFromText(jsonText);
    fuzz::expect(DeltaDocument::fromTextOrEmpty(jsonText) == read.value_or(DeltaDocument()),
                 "fromTextOrEmpty differs from tryFromText");
    if (!read)
        return 0;
    const DeltaDocument& document = *read;
    document.isBlank();
    document.isEmpty();

    const DeltaStyle style;
    QTextDocument text;
    document.writeTo(text, style);
    const DeltaDocument written = DeltaDocument::fromTextDocument(text);
    const QString detail = jsonText + QStringLiteral("\n-> ") + written.toJsonText();
    fuzz::expect(!DeltaDocument::problem(written.ops()), "the written operations are not a document", detail);
    fuzz::expect(written.length() == document.length(), "the length changed through the text document",
                 detail);
    fuzz::expect(written.toPlainText() == asLoaded(document).toPlainText(),
                 "the text changed through the text document", detail);

    // Another theme: the look changes, the semantics must not.
    DeltaStyle dark;
    dark.fontFamilies = {QStringLiteral("serif")};
    dark.fontPixelSize = 21;
    dark.linkColor = QColor(0xff, 0xcc, 0x00);
    dark.quoteIndent = 30;
    DeltaStyler::restyle(text, dark);
    fuzz::expect(DeltaDocument::fromTextDocument(text) == written, "a restyle changed the document", detail);

    fuzz::expect(throughTextDocument(written, dark) == written,
                 "a written document does not write back to itself", detail);
    fuzz::expect(DeltaDocument::tryFromText(written.toJsonText()) == written,
                 "a written document does not read back", detail);
    return 0;
}
