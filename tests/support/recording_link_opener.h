#pragma once

#include "utils/link_opener.h"

#include <QList>

namespace orvo::test {

// Records the addresses the client would have opened in the browser.
class RecordingLinkOpener final : public LinkOpener {
public:
    QList<QUrl> opened;

protected:
    void openExternally(const QUrl& url) override { opened << url; }
};

} // namespace orvo::test
