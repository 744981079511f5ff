#pragma once

#include <QAbstractButton>
#include <QString>

class QLineEdit;

namespace orvo {

// The box both recharge cards share: 140 × 90, corner radius 12, a border that shows selection
// and hover, a pointer cursor and its own hover flag.
class RechargeCardBase : public QAbstractButton {
    Q_OBJECT
public:
    explicit RechargeCardBase(QWidget* parent = nullptr);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override { return {140, 90}; }

protected:
    // The border of the current state; `idle` is the colour when neither selected nor hovered.
    void paintBorder(QPainter& painter, const QColor& idle);
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    virtual void selectionChanged() {}

private:
    bool m_selected = false;
    bool m_hovered = false;
};

// One preset amount: the amount and, under it, "￥" and the price (equal to the amount).
class RechargeCard : public RechargeCardBase {
    Q_OBJECT
public:
    explicit RechargeCard(int amount, QWidget* parent = nullptr);
    int amount() const { return m_amount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_amount;
};

// The custom amount: a placeholder with the range while not selected, an input field while
// selected.
class CustomRechargeCard : public RechargeCardBase {
    Q_OBJECT
public:
    explicit CustomRechargeCard(QWidget* parent = nullptr);
    QLineEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged() override;

private:
    QLineEdit* m_field = nullptr;
};

} // namespace orvo
