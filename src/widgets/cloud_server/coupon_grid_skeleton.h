#pragma once

#include <QWidget>

namespace orvo {

class CouponCardSkeleton;

// The loading look of the coupon picker: `count` coupon card placeholders wrapped into rows,
// `spacing` apart both ways (the picker gives 3 cards of 230 x 100, 12 apart).
class CouponGridSkeleton : public QWidget {
    Q_OBJECT
public:
    CouponGridSkeleton(int count = 3, int cardWidth = 230, int cardHeight = 100, int spacing = 12,
                       QWidget* parent = nullptr);

    QList<CouponCardSkeleton*> cards() const;
};

} // namespace orvo
