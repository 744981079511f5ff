#pragma once

#include "utils/decimal.h"

#include <QCoro/QCoroTask>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <optional>

class QLabel;

namespace orvo {

struct PaymentQRCode;

// The wallet's home at "/store": the balance in 沃豆 with top-up, consumption records and code
// redemption, the announcement of features to come, and a close button back to the page the
// user came from.
class StorePage : public QWidget {
    Q_OBJECT
public:
    // `extra` is the navigation's extra object: {"from": location, "fromExtra": its extra} when
    // the title bar led here.
    explicit StorePage(QVariant extra = {}, QWidget* parent = nullptr);

    // Where the close button leads: the "from" location with "fromExtra", when `extra` is a map
    // whose "from" is a text.
    struct CloseTarget {
        QString location;
        QVariant extra;
    };
    static std::optional<CloseTarget> closeTargetOf(const QVariant& extra);

    QString balance() const { return m_balance; }
    QString balanceLabelText() const;
    // The amount the next top-up order is asked for.
    Decimal rechargeAmount() const { return m_rechargeAmount; }

    // The actions, as their buttons run them.
    void openRecharge();
    void openConsumeRecords();
    void openCdk();
    void leave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QCoro::Task<> fetchBalance(QPointer<StorePage> self);
    static QCoro::Task<std::optional<PaymentQRCode>> rechargeOrder(QPointer<StorePage> self, QString payType);
    void refreshBalance();

    QVariant m_extra;
    QString m_balance;
    Decimal m_rechargeAmount = Decimal::fromInt(10);
    QLabel* m_balanceLabel = nullptr;
    QPixmap m_background;
};

} // namespace orvo
