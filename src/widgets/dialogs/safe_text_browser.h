#pragma once

#include <QTextBrowser>
#include <QUrl>

namespace orvo {

class InertTextDocument;

// Shows HTML from outside (the backend, a daemon, a mod page) without loading anything: no
// images, style sheets or other resources, neither local files nor network addresses, and no
// navigation. A click on an http or https link hands it to the `LinkOpener`; every other link
// does nothing.
class SafeTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit SafeTextBrowser(QWidget* parent = nullptr);

    // Replaces the content; `styleSheet` is the default style sheet applied before the HTML.
    void setSafeHtml(const QString& html, const QString& styleSheet);

    // Inert links open nothing, and every press goes through to the widget beneath (a card that
    // chooses itself on a click); off by default.
    void setLinksInert(bool inert);
    bool linksInert() const { return m_linksInert; }

    // Never loads anything.
    QVariant loadResource(int type, const QUrl& name) override;

    // Whether a link may be opened: `LinkOpener`'s rule.
    static bool isOpenableLink(const QUrl& url);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void linkClicked(const QUrl& url);

    InertTextDocument* m_document;
    bool m_linksInert = false;
};

} // namespace orvo
