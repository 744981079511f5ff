#include "widgets/dialogs/safe_text_browser.h"

#include "utils/link_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace orvo {

namespace {

// A document that never resolves a resource. The stock document falls back to reading local
// files itself when its view returns nothing, so the refusal has to live here too.
class InertDocument : public QTextDocument {
public:
    explicit InertDocument(QObject* parent) : QTextDocument(parent) {
        // Also ahead of any process-wide default provider.
        setResourceProvider([](const QUrl&) { return QVariant(); });
    }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

} // namespace

// Lays out images as nothing. The stock image handler loads an image's file by its name when
// the document gives it no data, so it is replaced for this document's layout.
class InertImageHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 0}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

SafeTextBrowser::SafeTextBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    m_imageBlocker = new InertImageHandler(this);
    auto* doc = new InertDocument(this);
    setDocument(doc);
    blockImages();
    connect(doc, &QTextDocument::documentLayoutChanged, this, &SafeTextBrowser::blockImages);
    connect(this, &QTextBrowser::anchorClicked, this, &SafeTextBrowser::linkClicked);
}

void SafeTextBrowser::blockImages() {
    if (QAbstractTextDocumentLayout* layout = document()->documentLayout())
        layout->registerHandler(QTextFormat::ImageObject, m_imageBlocker);
}

void SafeTextBrowser::setSafeHtml(const QString& html, const QString& styleSheet) {
    document()->setDefaultStyleSheet(styleSheet);
    setHtml(html);
    blockImages();
}

QVariant SafeTextBrowser::loadResource(int, const QUrl&) {
    return {};
}

bool SafeTextBrowser::isOpenableLink(const QUrl& url) {
    return LinkOpener::isOpenableLink(url);
}

void SafeTextBrowser::linkClicked(const QUrl& url) {
    LinkOpener::instance().open(url);
}

} // namespace orvo

#include "safe_text_browser.moc"
