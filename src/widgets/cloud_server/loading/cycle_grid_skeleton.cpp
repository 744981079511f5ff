#include "widgets/cloud_server/loading/cycle_grid_skeleton.h"

#include "widgets/cloud_server/loading/cycle_card_skeleton.h"
#include "widgets/thin_scroll_bar.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace orvo {

namespace {

constexpr int kCards = 5;
constexpr int kWidth = 120;
constexpr int kHeight = 80;
constexpr int kGap = 12;

} // namespace

CycleGridSkeleton::CycleGridSkeleton(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    useThinScrollBars(area);
    area->viewport()->setAutoFillBackground(false);
    auto* row = new QWidget;
    row->setAutoFillBackground(false);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(kGap);
    for (int i = 0; i < kCards; ++i) {
        auto* card = new CycleCardSkeleton(kWidth, kHeight, row);
        line->addWidget(card);
        m_cards.append(card);
    }
    line->addStretch();
    area->setWidget(row);
    area->setFixedHeight(kHeight + 8);
    column->addWidget(area);
}

} // namespace orvo
