#include "pages/app_shell.h"

#include "widgets/menu/menu.h"
#include "widgets/title_bar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

AppShell::AppShell(const QString& location, QWidget* child, QWidget* parent)
    : QWidget(parent), m_menu(new Menu(location, this)), m_titleBar(new TitleBar(this)), m_child(child) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_menu);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_titleBar);
    column->addWidget(child, 1);
    row->addLayout(column, 1);
}

void AppShell::setLocation(const QString& location) {
    m_menu->setLocation(location);
}

} // namespace orvo
