#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/user_coupon.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace orvo {

class CouponCard;
class MonotonicClock;
class SteadyClock;
class UserCouponApi;

// The section "优惠券：" of the order pages: the user's coupons as cards wrapped into rows, the
// placeholder while they load (again on every reload), the error view with "重试" after a
// failure, "暂无可用优惠券" for none. It keeps no choice: the host pushes the chosen id in on
// every update of its own, and a tap reports the card's id, or "" for the chosen card. Such an
// update reloads the coupons once a load has succeeded more than 60 whole seconds before, by the
// given monotonic clock; nothing else reloads them but "重试".
class CouponSection : public QWidget {
    Q_OBJECT
public:
    // `clock` (outliving the section) null: the system's steady clock.
    explicit CouponSection(const MonotonicClock* clock = nullptr, QWidget* parent = nullptr);
    ~CouponSection() override;

    void setSelectedCouponId(const QString& couponId);
    QString selectedCouponId() const { return m_selected; }

    const ListLoad<UserCoupon>& coupons() const { return m_coupons; }
    QWidget* contentView() const { return m_content; }
    const QList<CouponCard*>& cards() const { return m_cards; }

    void _fetchCoupons();
    void _showRulesDialog(const UserCoupon& coupon);
    // The HTML the rules dialog shows for `coupon`.
    static QString rulesHtml(const UserCoupon& coupon);

signals:
    void couponSelected(const QString& couponId);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<UserCoupon>> requestCoupons();
    void _buildContent();
    QWidget* buildCards();

    std::unique_ptr<SteadyClock> m_ownClock;
    const MonotonicClock* m_clock;
    std::unique_ptr<UserCouponApi> m_api;
    ListLoad<UserCoupon> m_coupons;
    bool m_fetchStarted = false;
    std::optional<std::chrono::milliseconds> m_lastLoaded;
    QString m_selected;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
    QList<CouponCard*> m_cards;
};

} // namespace orvo
