#include "support/fake_node_api.h"

#include "foundation/json.h"

#include <QDir>
#include <QFile>

namespace orvo::test {

namespace {

constexpr char kReadyPhrase[] = "Starting Control Plane...";

quint16 configuredPort(const QString& dataFolder) {
    QFile file(QDir(dataFolder).filePath(QStringLiteral("local.conf")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    try {
        const Json conf = parseJson(file.readAll());
        return static_cast<quint16>(conf.at("settings").at("primaryPort").get<int>());
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

FakeNodeApi::FakeNodeApi(FakeProcessRunner& runner, QString programPath, QString dataFolder)
    : m_dataFolder(std::move(dataFolder)) {
    m_api.setToken(kToken);
    runner.respond(programPath, [this](const QStringList& arguments) {
        if (arguments == QStringList{QStringLiteral("-C")})
            return start();
        if (arguments == QStringList{QStringLiteral("-q"), QStringLiteral("getToken")})
            return tokenAnswer;
        if (arguments == QStringList{QStringLiteral("-D")})
            return removalAnswer;
        return FakeProcessRunner::Answer::exited(2, {}, "unknown arguments");
    });
}

FakeProcessRunner::Answer FakeNodeApi::start() {
    ++m_starts;
    FakeProcessRunner::Answer answer = FakeProcessRunner::Answer::started(pid);
    answer.onStart = [this](FakeKeptProcess& process) {
        m_api.close();
        const quint16 port = configuredPort(m_dataFolder);
        m_startedPort = port != 0 && m_api.listen(port) ? port : 0;
        m_process = &process;
        connect(&process, &KeptProcess::finished, this, [this] { m_api.close(); });
        process.writeErrorLater("orvo-network: loading identity\n");
        if (m_startedPort == 0)
            return;
        switch (ready) {
        case Ready::OnePiece:
            process.writeErrorLater(QByteArray(kReadyPhrase) + "\n");
            break;
        case Ready::TwoPieces:
            process.writeErrorLater("Starting Contr");
            process.writeErrorLater("ol Plane...\n");
            break;
        case Ready::Never:
            break;
        }
    };
    return answer;
}

} // namespace orvo::test
