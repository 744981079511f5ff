#pragma once

#include "models/cloud_server/user_coupon.h"
#include "widgets/form/tinted_icon.h"

#include <QString>
#include <QWidget>

namespace orvo {

// One coupon, 230 × 100: the amount (the text before its first ".", then "元") with "无限制" for
// an unconditional coupon in a tinted block at the left, a perforation, then the title, the last
// valid day ("--" when the text is no date-time) and "规则 >". Framed and checked in the primary
// colour while chosen. A click on "规则 >" asks for the rules; anywhere else it reports the card.
class CouponCard : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{230, 100};

    explicit CouponCard(const UserCoupon& coupon, QWidget* parent = nullptr);

    static QString amountText(const UserCoupon& coupon);
    static QString validUntilText(const UserCoupon& coupon);

    const UserCoupon& coupon() const { return m_coupon; }
    void setChosen(bool chosen);
    bool isChosen() const { return m_chosen; }
    // Where "规则 >" stands.
    QRect rulesRect() const;

signals:
    void clicked();
    void rulesRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UserCoupon m_coupon;
    QString m_amount;
    QString m_validUntil;
    bool m_chosen = false;
    bool m_pressed = false;
    TintedIcon m_check;
};

} // namespace orvo
