#include "widgets/popup/custom_context_menu_area.h"

#include "foundation/async.h"

#include <QMouseEvent>
#include <QVBoxLayout>

namespace orvo {

CustomContextMenuArea::CustomContextMenuArea(QWidget* child, ContextMenuBuilder builder, int menuWidth,
                                             QWidget* parent)
    : QWidget(parent), m_child(child), m_builder(std::move(builder)), m_menuWidth(menuWidth) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_child) {
        layout->addWidget(m_child);
        setSizePolicy(m_child->sizePolicy());
    }
}

void CustomContextMenuArea::openMenu(QPoint globalPos) {
    ContextMenuOptions options;
    options.width = m_menuWidth;
    fireAndForget(showCustomContextMenu(m_builder, this, globalPos, std::move(options)),
                  QStringLiteral("context menu"));
}

void CustomContextMenuArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    openMenu(event->globalPosition().toPoint());
}

} // namespace orvo
