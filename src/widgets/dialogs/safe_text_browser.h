#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <functional>

namespace orvo {

// Shows HTML from outside (the backend, a daemon, a mod page) without loading anything: no
// images, style sheets or other resources, neither local files nor network addresses, and no
// navigation. A click on an http or https link hands it to the link opener (by default the
// system browser); every other link does nothing.
class SafeTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl&)>;

    explicit SafeTextBrowser(QWidget* parent = nullptr);

    void setLinkOpener(LinkOpener opener) { m_opener = std::move(opener); }
    // Replaces the content; `styleSheet` is the default style sheet applied before the HTML.
    void setSafeHtml(const QString& html, const QString& styleSheet);

    // Never loads anything.
    QVariant loadResource(int type, const QUrl& name) override;

    // Whether a link may be opened: http and https addresses with a host.
    static bool isOpenableLink(const QUrl& url);

private:
    void linkClicked(const QUrl& url);
    void blockImages();

    LinkOpener m_opener;
    QObject* m_imageBlocker = nullptr;
};

} // namespace orvo
