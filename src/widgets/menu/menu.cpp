#include "widgets/menu/menu.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

// Holds the menu's place until its entries exist: the column and the location it was given.
Menu::Menu(const QString& location, QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 12, 4, 12);
    auto* name = new QLabel(QStringLiteral("Menu"), this);
    name->setAlignment(Qt::AlignHCenter);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    layout->addWidget(name);
    m_locationLabel = new QLabel(this);
    m_locationLabel->setTextFormat(Qt::PlainText);
    m_locationLabel->setWordWrap(true);
    m_locationLabel->setAlignment(Qt::AlignHCenter);
    m_locationLabel->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_locationLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    m_locationLabel->setFont(small);
    layout->addWidget(m_locationLabel);
    layout->addStretch();
    setLocation(location);
}

void Menu::setLocation(const QString& location) {
    m_location = location;
    // Break after each "/" so long locations wrap inside the narrow column.
    m_locationLabel->setText(QString(location).replace(u'/', QStringLiteral("/\u200b")));
}

} // namespace orvo
