#include "foundation/router/router_error_page.h"

#include "foundation/router/texts.h"
#include "foundation/scaled_font.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvo {

RouterErrorPage::RouterErrorPage(const QString& reason, const QString& location, QWidget* parent)
    : QWidget(parent), m_reason(reason), m_location(location) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* title = new QLabel(reason, this);
    QFont titleFont = scaledFont(title->font(), 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto* where = new QLabel(QString::fromUtf8(router_texts::kLocationLabel) + location, this);
    where->setAlignment(Qt::AlignCenter);
    where->setForegroundRole(QPalette::PlaceholderText);
    where->setTextFormat(Qt::PlainText);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(where);
    layout->addStretch();
}

} // namespace orvo
