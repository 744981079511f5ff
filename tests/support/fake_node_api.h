#pragma once

#include "node_api_server.h"
#include "support/fake_process_runner.h"

#include <QPointer>
#include <QString>

namespace orvo::test {

// The network node program as the scripted runner plays it, with the node's local API on
// 127.0.0.1: "-C" starts the API at the primary port of the local.conf in the data folder as it is
// at that moment (after the client's port rule has written it) and writes the ready phrase, in one
// piece or split over two; killing the process stops the API. "-q getToken" and "-D" answer as
// scripted, by default the token and a clean removal.
class FakeNodeApi : public QObject {
    Q_OBJECT
public:
    enum class Ready { OnePiece, TwoPieces, Never };

    // A token that must never appear in a diagnostic line.
    static inline const QByteArray kToken = "canary-5e1f-token-node";

    FakeNodeApi(FakeProcessRunner& runner, QString programPath, QString dataFolder);

    dev::NodeApiServer& api() { return m_api; }

    Ready ready = Ready::OnePiece;
    FakeProcessRunner::Answer tokenAnswer = FakeProcessRunner::Answer::exited(0, kToken + "\r\n");
    FakeProcessRunner::Answer removalAnswer = FakeProcessRunner::Answer::exited(0);
    qint64 pid = 5150;

    int starts() const { return m_starts; }
    // The port the last "-C" listens on; 0 when it could not.
    quint16 startedPort() const { return m_startedPort; }
    FakeKeptProcess* process() const { return m_process; }

private:
    FakeProcessRunner::Answer start();

    dev::NodeApiServer m_api;
    QString m_dataFolder;
    int m_starts = 0;
    quint16 m_startedPort = 0;
    QPointer<FakeKeptProcess> m_process;
};

} // namespace orvo::test
