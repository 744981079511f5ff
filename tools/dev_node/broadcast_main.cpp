// The development stand-in of the LAN broadcast forwarder that the client starts from its install
// folder with "run": it forwards nothing and waits until it is ended.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().mid(1) != QStringList{QStringLiteral("run")}) {
        std::fputs("usage: WinIPBroadcast.exe run\n", stderr);
        return 2;
    }
    return app.exec();
}
