#include "utils/link_opener.h"

#include "app/app_context.h"
#include "foundation/url_encoding.h"

#include <QDesktopServices>

namespace orvo {

namespace {

QUrl linkFromText(const QString& text) {
    return QUrl(text.trimmed(), QUrl::StrictMode);
}

} // namespace

LinkOpener& LinkOpener::instance() {
    return AppContext::current().get<LinkOpener>();
}

bool LinkOpener::isOpenableLink(const QUrl& url) {
    return isWebAddress(url);
}

bool LinkOpener::isOpenableLink(const QString& text) {
    return isOpenableLink(linkFromText(text));
}

bool LinkOpener::open(const QUrl& url) {
    if (!isOpenableLink(url))
        return false;
    openExternally(url);
    return true;
}

bool LinkOpener::open(const QString& text) {
    return open(linkFromText(text));
}

void DesktopLinkOpener::openExternally(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace orvo
