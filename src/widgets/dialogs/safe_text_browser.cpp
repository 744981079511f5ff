#include "widgets/dialogs/safe_text_browser.h"

#include "foundation/inert_text_document.h"
#include "utils/link_opener.h"

#include <QMouseEvent>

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

void SafeTextBrowser::setLinksInert(bool inert) {
    m_linksInert = inert;
    // Nor can the keyboard reach a link to activate it.
    setFocusPolicy(inert ? Qt::NoFocus : Qt::StrongFocus);
    setTextInteractionFlags(inert ? Qt::NoTextInteraction : Qt::TextBrowserInteraction);
}

void SafeTextBrowser::mousePressEvent(QMouseEvent* event) {
    if (m_linksInert)
        return event->ignore();
    QTextBrowser::mousePressEvent(event);
}

void SafeTextBrowser::mouseReleaseEvent(QMouseEvent* event) {
    if (m_linksInert)
        return event->ignore();
    QTextBrowser::mouseReleaseEvent(event);
}

void SafeTextBrowser::mouseDoubleClickEvent(QMouseEvent* event) {
    if (m_linksInert)
        return event->ignore();
    QTextBrowser::mouseDoubleClickEvent(event);
}

void SafeTextBrowser::mouseMoveEvent(QMouseEvent* event) {
    if (m_linksInert)
        return event->ignore();
    QTextBrowser::mouseMoveEvent(event);
}

QVariant SafeTextBrowser::loadResource(int, const QUrl&) {
    return {};
}

bool SafeTextBrowser::isOpenableLink(const QUrl& url) {
    return LinkOpener::isOpenableLink(url);
}

void SafeTextBrowser::linkClicked(const QUrl& url) {
    if (m_linksInert)
        return;
    LinkOpener::instance().open(url);
}

} // namespace orvo
