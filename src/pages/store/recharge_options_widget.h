#pragma once

#include "utils/decimal.h"

#include <QList>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

namespace orvo {

class CustomRechargeCard;
class RechargeCard;

// The top-up amounts left of the payment area: "选择数量" over the seven presets and the custom
// card, two to a row. A preset reports its amount at once; a typed amount is reported 1 s after
// the last change. Tapping the custom card enters a custom mode that only a preset leaves: the
// custom card stays selected and focused whatever the text reads, so amounts such as 105 or
// 1050 can be typed through 10 and 100.
class RechargeOptionsWidget : public QWidget {
    Q_OBJECT
public:
    static const QList<int>& presetAmounts(); // 10, 30, 100, 300, 500, 800, 1000
    static bool isPresetAmount(const Decimal& amount);
    static constexpr int kWidth = 300;

    RechargeOptionsWidget(Decimal initialAmount, std::function<void(const Decimal&)> onAmountChanged,
                          QWidget* parent = nullptr);

    // Tests shorten the one-second pause.
    void setDebounceInterval(std::chrono::milliseconds interval) { m_debounce.setInterval(interval); }

    // As taps on the cards (a tap on the selected card does nothing).
    void selectPreset(int amount);
    void selectCustom();
    // As a change of the custom field's text.
    void onCustomInputChanged(const QString& text);

    bool isCustomMode() const { return m_customMode; }
    // The selected amount; none while the custom card is chosen without a number.
    std::optional<Decimal> selectedAmount() const { return m_selectedAmount; }
    QString customText() const { return m_customText; }
    bool isReportPending() const { return m_debounce.isActive(); }

    RechargeCard* presetCard(int amount) const;
    CustomRechargeCard* customCard() const { return m_custom; }

private:
    void report();
    void updateCards();

    std::function<void(const Decimal&)> m_onAmountChanged;
    std::optional<Decimal> m_selectedAmount;
    QString m_customText;
    bool m_customMode = false;
    QTimer m_debounce;
    QList<RechargeCard*> m_presets;
    CustomRechargeCard* m_custom = nullptr;
};

} // namespace orvo
