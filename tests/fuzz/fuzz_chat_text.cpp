// The text of a chat message from another user, as the history reads it: the one rule that makes
// it rich text, HTML or plain text, and for HTML the inert document it is drawn in, laid out and
// painted. Checked besides the sanitizers: the rule's kinds are the ones its steps give, and
// nothing is ever loaded: no resource request leaves the document, and its images are laid out by
// the inert handler, never by the stock one that reads files by name.
#include "fuzz_support.h"

#include "foundation/inert_text_document.h"
#include "widgets/chat/chat_text_content.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextObjectInterface>

using namespace orvo;

namespace {

int g_requests = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureGuiApplication();
    // Any document that fell back to the process-wide provider would come here.
    QTextDocument::setDefaultResourceProvider([](const QUrl&) {
        ++g_requests;
        return QVariant();
    });
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    const ChatTextContent content = _buildTextContent(text);
    const bool document = DeltaDocument::isDocument(text);
    const bool brackets = text.contains(u'<') && text.contains(u'>');
    const ChatTextKind expected = text.isEmpty() ? ChatTextKind::Empty
                                  : document     ? ChatTextKind::Rich
                                  : brackets     ? ChatTextKind::Html
                                                 : ChatTextKind::Plain;
    fuzz::expect(content.kind == expected, "the text is drawn as another kind", text.left(200));
    fuzz::expect(content.document.has_value() == (expected == ChatTextKind::Rich),
                 "a document without rich text");
    if (content.kind != ChatTextKind::Html)
        return 0;

    InertTextDocument html;
    html.setDefaultStyleSheet(QStringLiteral("body { margin: 0; padding: 0; font-size: 14px; }"));
    html.setHtml(text);
    html.refuseImages();
    html.setTextWidth(400);
    QTextObjectInterface* images = html.documentLayout()->handlerForObject(QTextFormat::ImageObject);
    fuzz::expect(images && dynamic_cast<QObject*>(images) &&
                     dynamic_cast<QObject*>(images)->parent() == &html,
                 "images are laid out by a handler that may load them");
    QImage canvas(400, 300, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, 400, 300);
    html.documentLayout()->draw(&painter, context);
    fuzz::expect(g_requests == 0, "a resource was asked for");
    return 0;
}
