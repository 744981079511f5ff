#pragma once

#include "widgets/form/tinted_icon.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;

namespace orvo::store {

// One action of the balance card: icon (18, primary colour), 6 of space and the label (15), on
// the card colour at 92 % or, hovered, the hover colour.
class StoreActionButton : public QAbstractButton {
    Q_OBJECT
public:
    StoreActionButton(const QIcon& icon, const QString& label, QWidget* parent = nullptr);
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TintedIcon m_icon;
    bool m_hovered = false;
};

// The card under the top row: the balance block with its hint, a line, and the three actions.
class BalanceCard : public QWidget {
    Q_OBJECT
public:
    explicit BalanceCard(QWidget* parent = nullptr);
    QLabel* balanceLabel() const { return m_balance; }

signals:
    void rechargeRequested();
    void consumeRecordsRequested();
    void cdkRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_balance = nullptr;
};

// "敬请期待" in a light blue to light violet gradient over "更多精彩功能正在开发中...".
class StoreContent : public QWidget {
    Q_OBJECT
public:
    explicit StoreContent(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo::store
