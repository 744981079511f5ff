#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

namespace orvo::payment {

// The picture, label, instruction and code label of one pay type.
struct PayTypeLook {
    QString icon; // resource path
    QString label;
    QString hint;      // under the code; empty for the balance
    QString codeLabel; // of the code image; empty for the balance
};
PayTypeLook lookOf(const QString& payType);

// One pay-type option: 100 wide, the 24 × 24 icon above its label; the selected one has a border
// and label in the primary colour.
class PayTypeOption : public QAbstractButton {
    Q_OBJECT
public:
    PayTypeOption(const QString& payType, QWidget* parent = nullptr);
    const QString& payType() const { return m_payType; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {100, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_payType;
    QPixmap m_icon;
    bool m_selected = false;
};

// The check-mark circle of the success view.
class CheckCircle : public QWidget {
public:
    explicit CheckCircle(int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo::payment
