#include "widgets/cloud_server/counted_list_area.h"

#include "widgets/cloud_server/list_count_bar.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace {

// The space below the last card, so that the bar never hides it.
constexpr int kBarRoom = 60;

} // namespace

CountedListArea::CountedListArea(Bar bar, QWidget* parent)
    : QWidget(parent), m_spec(std::move(bar)), m_grid(new QGridLayout(this)) {
    m_grid->setContentsMargins(0, 0, 0, 0);
}

void CountedListArea::setView(QWidget* view) {
    if (m_view)
        m_view->deleteLater();
    m_view = view;
    m_grid->addWidget(view, 0, 0);
    if (m_bar)
        m_bar->raise();
}

void CountedListArea::setCount(qint64 count, qint64 limit) {
    if (limit <= 0) {
        delete m_bar;
        m_bar = nullptr;
        return;
    }
    if (!m_bar) {
        m_bar = new ListCountBar(m_spec.suffix, m_spec.createText, m_spec.createIcon, m_spec.onCreate, this);
        m_bar->setObjectName(m_spec.objectName);
        m_grid->addWidget(m_bar, 0, 0, Qt::AlignBottom);
    }
    m_bar->setCount(count, limit);
    m_bar->raise();
}

ScrollColumn CountedListArea::makeCardColumn(const QString& objectName, QWidget* parent) {
    ScrollColumn list = makeScrollColumn(parent);
    list.area->setObjectName(objectName);
    list.column->setContentsMargins(16, 16, 16, 16 + kBarRoom);
    list.column->setSpacing(16);
    return list;
}

} // namespace orvo
