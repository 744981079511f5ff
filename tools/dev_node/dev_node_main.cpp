// The development network node: a stand-in for the Windows node program that the client starts
// from its install folder. It takes the program's command lines ("-C" runs the node, "-q getToken"
// prints the local API's token, "-D" removes adapters, of which it has none) and serves the local
// API on 127.0.0.1 at the primary port of its data folder's local.conf, whose "devNode" object says
// whether the room's network gets an address. Nothing leaves the machine: there is no virtual
// adapter and no traffic to any peer.
#include "dev_node_config.h"
#include "node_api_server.h"
#include "os/linux/linux_program_data_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <cstdio>

namespace {

using orvo::dev::DevNodeConfig;
using orvo::dev::NodeApiServer;
using orvo::dev::NodeNetwork;
using orvo::dev::NodePeer;

void say(FILE* stream, const QString& text) {
    std::fputs((text + u'\n').toUtf8().constData(), stream);
    std::fflush(stream);
}

// As the client finds it: "ZeroTier" and "One" in the program-data folder of the Linux OS layer,
// which follows ORVO_DATA_DIR.
QString dataFolder() {
    const orvo::os::LinuxProgramDataFolder programData(qEnvironmentVariable("ORVO_DATA_DIR"));
    const QString base = QString::fromStdWString(programData.path());
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("ZeroTier/One"));
}

QByteArray readSmallFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096).trimmed() : QByteArray();
}

bool writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size();
}

QByteArray randomHex(int bytes) {
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), bytes / 4);
    return raw.toHex();
}

// The node's own file in the data folder, made once.
QByteArray keptValue(const QDir& folder, const QString& name, int randomBytes, int length) {
    const QString path = folder.filePath(name);
    QByteArray value = readSmallFile(path);
    if (value.isEmpty()) {
        value = randomHex(randomBytes).left(length);
        writeOwnerOnly(path, value);
    }
    return value;
}

// An address of the virtual LAN that follows from the node's own address.
QString virtualAddress(const QByteArray& nodeAddress) {
    const QByteArray hash = QCryptographicHash::hash(nodeAddress, QCryptographicHash::Sha256);
    return QStringLiteral("10.147.20.%1/24").arg(2 + static_cast<quint8>(hash.at(0)) % 250);
}

int getToken(const QDir& folder) {
    const QByteArray token = readSmallFile(folder.filePath(QStringLiteral("authtoken.secret")));
    if (token.isEmpty()) {
        say(stderr, QStringLiteral("authtoken.secret not found in %1").arg(folder.path()));
        return 1;
    }
    say(stdout, QString::fromLatin1(token));
    return 0;
}

int run(QCoreApplication& app, const QDir& folder) {
    DevNodeConfig config;
    try {
        config = DevNodeConfig::read(folder.filePath(QStringLiteral("local.conf")));
    } catch (const std::exception& e) {
        say(stderr, QString::fromUtf8(e.what()));
        return 1;
    }
    const QByteArray address = keptValue(folder, QStringLiteral("identity.public"), 8, 10);
    NodeApiServer server;
    server.setToken(keptValue(folder, QStringLiteral("authtoken.secret"), 12, 24));
    server.setAddress(QString::fromLatin1(address));
    // Two listings waiting for the configuration, as a real network does for a moment.
    const QString lanAddress = virtualAddress(address);
    const bool assigns = config.assignsAddress();
    server.joinRule = [lanAddress, assigns](const QString& nwid) {
        return NodeNetwork{nwid, assigns ? 2 : -1, {lanAddress}, 0};
    };
    if (!config.ownerPeer.isEmpty())
        server.setPeers({NodePeer{config.ownerPeer, false, true, true}});

    // Networks joined in an earlier run, as the real node keeps them.
    QDir networks(folder.filePath(QStringLiteral("networks.d")));
    const QStringList kept = networks.entryList({QStringLiteral("*.conf")}, QDir::Files);
    for (const QString& file : kept)
        server.addNetwork(server.joinRule(file.chopped(5)));
    QObject::connect(&server, &NodeApiServer::networkJoined, &server, [folder](const QString& nwid) {
        if (!QDir(folder).mkpath(QStringLiteral("networks.d")))
            return;
        QFile(folder.filePath(QStringLiteral("networks.d/") + nwid + QStringLiteral(".conf")))
            .open(QIODevice::WriteOnly);
    });
    QObject::connect(&server, &NodeApiServer::networkLeft, &server, [folder](const QString& nwid) {
        QFile::remove(folder.filePath(QStringLiteral("networks.d/") + nwid + QStringLiteral(".conf")));
    });

    if (!server.listen(static_cast<quint16>(config.primaryPort))) {
        say(stderr, QStringLiteral("cannot listen on 127.0.0.1:%1").arg(config.primaryPort));
        return 1;
    }
    say(stderr, QStringLiteral("development node %1 on 127.0.0.1:%2%3")
                    .arg(QString::fromLatin1(address))
                    .arg(config.primaryPort)
                    .arg(config.forceTcpRelay ? QStringLiteral(" (TCP relay)") : QString()));
    say(stderr, QStringLiteral("Starting Control Plane..."));
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The client's name: the per-user data location without ORVO_DATA_DIR is the client's.
    QCoreApplication::setApplicationName(QStringLiteral("欧沃开黑"));
    const QStringList args = app.arguments().mid(1);
    const QDir folder(dataFolder());
    if (folder.path().isEmpty() || !QDir().mkpath(folder.path())) {
        say(stderr, QStringLiteral("no data folder"));
        return 1;
    }
    if (args == QStringList{QStringLiteral("-C")})
        return run(app, folder);
    if (args == QStringList{QStringLiteral("-q"), QStringLiteral("getToken")})
        return getToken(folder);
    if (args == QStringList{QStringLiteral("-D")}) {
        say(stdout, QStringLiteral("no persistent tap devices to remove"));
        return 0;
    }
    say(stderr, QStringLiteral("usage: %1 -C | -q getToken | -D").arg(QCoreApplication::applicationName()));
    return 2;
}
