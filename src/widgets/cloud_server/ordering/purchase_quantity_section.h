#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace orvo {

class AppCheckBox;
class NumberInput;

// The purchase page's section "购买数量：": the number of cycles (at least 1, at most 2^31 − 1, as
// the backend counts them; a larger typed number is put back) with the cycle unit after it, the
// box "到期自动续费", and the note on auto-renewal whose link opens its rules. It keeps no state:
// the page pushes the quantity, the flag and the unit in, and it reports changes.
class PurchaseQuantitySection : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseQuantitySection(QWidget* parent = nullptr);

    void setQuantity(int quantity);
    void setAutoRenewEnabled(bool enabled);
    void setCycleUnit(const QString& unit);

    NumberInput* quantityInput() const { return m_input; }
    AppCheckBox* autoRenewBox() const { return m_box; }
    QLabel* note() const { return m_note; }
    QString cycleUnit() const { return m_unit; }
    // The note's rich text for `unit` (escaped) in the current theme's colours.
    static QString noteHtml(const QString& unit);

signals:
    void quantityChanged(int quantity);
    void autoRenewChanged(bool enabled);

private:
    void showNote();

    QString m_unit;
    NumberInput* m_input;
    AppCheckBox* m_box;
    QLabel* m_note;
};

} // namespace orvo
