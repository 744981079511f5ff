#include "wallet_demos.h"

#include "gallery_window.h"
#include "widgets/cloud_server/coupon_grid_skeleton.h"

#include <QBoxLayout>

namespace orvo::gallery {

void addWalletSection(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("优惠券占位 Coupon placeholders"));
    auto* grid = new CouponGridSkeleton(3, 230, 100, 12);
    grid->setMinimumSize(3 * 230 + 2 * 12, 100);
    row->addWidget(grid, 1);
}

} // namespace orvo::gallery
