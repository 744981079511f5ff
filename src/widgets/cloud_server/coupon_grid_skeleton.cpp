#include "widgets/cloud_server/coupon_grid_skeleton.h"

#include "widgets/cloud_server/coupon_card_skeleton.h"
#include "widgets/flow_layout.h"

namespace orvo {

CouponGridSkeleton::CouponGridSkeleton(int count, int cardWidth, int cardHeight, int spacing, QWidget* parent)
    : QWidget(parent) {
    auto* layout = new FlowLayout(this, spacing, spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i)
        layout->addWidget(new CouponCardSkeleton(cardWidth, cardHeight, this));
}

QList<CouponCardSkeleton*> CouponGridSkeleton::cards() const {
    return findChildren<CouponCardSkeleton*>(Qt::FindDirectChildrenOnly);
}

} // namespace orvo
