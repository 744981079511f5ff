#include "terminal_demo.h"

#include "console_log.h"
#include "gallery_window.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"
#include "widgets/cloud_server/terminal_service.h"

#include <QBoxLayout>

namespace orvo::gallery {

void addTerminalSection(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("控制台 Console"));
    auto* buffer = new TerminalBuffer(&window);
    auto* controller = new TerminalController(&window);
    for (const QString& line : sample::makeLog(64 * 1024))
        buffer->write(QByteArray(line.toUtf8() + "\r\n"));
    QWidget* view = TerminalService().buildTerminalView(buffer, controller, QStringLiteral("gallery"),
                                                        QPoint(85, -424), 400);
    view->setFixedHeight(360);
    row->addWidget(view, 1);
}

} // namespace orvo::gallery
