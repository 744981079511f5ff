#include "widgets/dialogs/safe_text_browser.h"

#include "foundation/inert_text_document.h"
#include "utils/link_opener.h"

namespace orvo {

SafeTextBrowser::SafeTextBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    m_document = new InertTextDocument(this);
    setDocument(m_document);
    connect(this, &QTextBrowser::anchorClicked, this, &SafeTextBrowser::linkClicked);
}

void SafeTextBrowser::setSafeHtml(const QString& html, const QString& styleSheet) {
    document()->setDefaultStyleSheet(styleSheet);
    setHtml(html);
    m_document->refuseImages();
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
