#include "widgets/cloud_server/package_selector/integration_grid_skeleton.h"

#include "widgets/cloud_server/loading/integration_card_skeleton.h"
#include "widgets/flow_layout.h"

namespace orvo {

namespace {

constexpr int kCards = 4;
constexpr int kGap = 12;
constexpr QSize kCard(232, 216);

} // namespace

IntegrationGridSkeleton::IntegrationGridSkeleton(QWidget* parent) : QWidget(parent) {
    auto* flow = new FlowLayout(this, kGap, kGap);
    flow->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < kCards; ++i)
        flow->addWidget(new IntegrationCardSkeleton(kCard.width(), kCard.height(), this));
}

} // namespace orvo
