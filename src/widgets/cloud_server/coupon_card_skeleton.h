#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading look of one coupon card: the card's outline with a left block, a strip of dots and
// two bars on the right, pulsing while shown. Bars are drawn at the pulse's value v (0.5 to 0.8
// and back, 1.5 s each way), the left block at v - 0.3, so it never reaches full opacity.
class CouponCardSkeleton : public QWidget {
    Q_OBJECT
public:
    CouponCardSkeleton(int width, int height, QWidget* parent = nullptr);

    PlaceholderAnimation& pulse() const { return *m_pulse; }
    // The opacities the bars and the left block are drawn with now.
    qreal barOpacity() const;
    qreal leftBlockOpacity() const;

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_size;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
