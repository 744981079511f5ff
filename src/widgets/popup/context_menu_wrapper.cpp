#include "widgets/popup/context_menu_wrapper.h"

#include <QVBoxLayout>

namespace orvo {

ContextMenuWrapper::ContextMenuWrapper(QWidget* child, QWidget* parent) : QWidget(parent), m_child(child) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_child)
        layout->addWidget(m_child);
}

} // namespace orvo
