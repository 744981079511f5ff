#include "widgets/game/horizontal_row.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QHBoxLayout>
#include <QScrollBar>

namespace orvo {

HorizontalRow::HorizontalRow(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    m_row = new QHBoxLayout(content);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->setSizeConstraint(QLayout::SetMinAndMaxSize);
    setWidget(content);
    restyle();
    followTheme(this, [this] { restyle(); });
}

void HorizontalRow::restyle() {
    const QColor handle = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.3);
    horizontalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:horizontal{height:%2px;background:transparent;margin:0}"
                       "QScrollBar::handle:horizontal{background:%1;border-radius:2px;min-width:24px}"
                       "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0}"
                       "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:transparent}")
            .arg(handle.name(QColor::HexArgb))
            .arg(kBarHeight));
}

} // namespace orvo
