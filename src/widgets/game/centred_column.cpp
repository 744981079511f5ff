#include "widgets/game/centred_column.h"

#include <QVBoxLayout>
#include <QWidget>

namespace orvo {

QWidget* centredColumn(std::initializer_list<std::pair<QWidget*, int>> items, const QMargins& margins) {
    auto* view = new QWidget;
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    column->addStretch(1);
    for (const auto& [widget, spaceBefore] : items) {
        column->addSpacing(spaceBefore);
        column->addWidget(widget, 0, Qt::AlignHCenter);
    }
    column->addStretch(1);
    return view;
}

} // namespace orvo
