#pragma once

#include <QString>
#include <QUrl>

namespace orvo {

// The one way the client opens an address outside its window. Only web addresses (http or
// https with a host) are handed on, and callers call `open` only from the user's own click on
// the link, never on arrival of a text: a message, a notice or a page can show any address, but
// nothing from outside makes the client open one by itself.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // The context's opener (the system browser in the client, a recorder in tests).
    static LinkOpener& instance();

    static bool isOpenableLink(const QUrl& url);
    // A link as written in a text: surrounding blanks are ignored, the rest must parse strictly.
    static bool isOpenableLink(const QString& text);

    // Hands `url` on when it is openable; answers whether it did.
    bool open(const QUrl& url);
    bool open(const QString& text);

protected:
    virtual void openExternally(const QUrl& url) = 0;
};

// Opens addresses in the system's browser.
class DesktopLinkOpener final : public LinkOpener {
protected:
    void openExternally(const QUrl& url) override;
};

} // namespace orvo
