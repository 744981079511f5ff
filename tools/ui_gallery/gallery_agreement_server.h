#pragma once

#include <QHttpServer>
#include <QObject>

namespace orvo::gallery {

// A tiny backend on 127.0.0.1 for the agreement dialog demos: answers the agreement endpoint
// after a short pause, so the loading look is visible. The key "broken" fails, "empty" has no
// content. The gallery never talks to a real backend.
class GalleryAgreementServer : public QObject {
    Q_OBJECT
public:
    explicit GalleryAgreementServer(QObject* parent = nullptr);
    // The API base address for AppConfig::apiUrl; empty when the server could not listen.
    QString apiUrl() const;

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

} // namespace orvo::gallery
