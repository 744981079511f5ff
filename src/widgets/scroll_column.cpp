#include "widgets/scroll_column.h"

#include "widgets/thin_scroll_bar.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

ScrollColumn makeScrollColumn(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    useThinScrollBars(area);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    area->setWidget(content);
    return {area, content, column};
}

} // namespace orvo
