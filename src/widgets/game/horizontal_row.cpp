#include "widgets/game/horizontal_row.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/thin_scroll_bar.h"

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
    horizontalScrollBar()->setStyleSheet(thinScrollBarStyle(
        Qt::Horizontal, kBarHeight, ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.3)));
}

} // namespace orvo
