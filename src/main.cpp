#include "app/app_context.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("欧沃开黑"));
    QApplication::setApplicationVersion(QStringLiteral(ORVO_VERSION));
    orvo::AppContext context(orvo::AppConfig::fromEnvironment());

    QLabel window(QStringLiteral("欧沃开黑"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
