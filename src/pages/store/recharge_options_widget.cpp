#include "pages/store/recharge_options_widget.h"

#include "pages/store/recharge_card.h"
#include "pages/store/texts.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace orvo {

namespace t = store_texts;

namespace {

constexpr std::chrono::milliseconds kFocusDelay{100};

QString cleaned(const QString& text) {
    static const QRegularExpression notAmount(QStringLiteral("[^0-9.]"));
    QString result = text;
    return result.remove(notAmount);
}

} // namespace

const QList<int>& RechargeOptionsWidget::presetAmounts() {
    static const QList<int> amounts{10, 30, 100, 300, 500, 800, 1000};
    return amounts;
}

bool RechargeOptionsWidget::isPresetAmount(const Decimal& amount) {
    for (int preset : presetAmounts())
        if (amount == Decimal::fromInt(preset))
            return true;
    return false;
}

RechargeOptionsWidget::RechargeOptionsWidget(Decimal initialAmount,
                                             std::function<void(const Decimal&)> onAmountChanged,
                                             QWidget* parent)
    : QWidget(parent), m_onAmountChanged(std::move(onAmountChanged)), m_selectedAmount(initialAmount) {
    setFixedWidth(kWidth);
    if (!isPresetAmount(initialAmount)) {
        m_customMode = true;
        m_customText = initialAmount.toText();
    }
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(std::chrono::seconds(1));
    connect(&m_debounce, &QTimer::timeout, this, &RechargeOptionsWidget::report);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new ThemedLabel(
        t::kChooseAmount, [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7); }, 15, this));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    int index = 0;
    for (int amount : presetAmounts()) {
        auto* card = new RechargeCard(amount, this);
        connect(card, &QAbstractButton::clicked, this, [this, amount] { selectPreset(amount); });
        m_presets.append(card);
        grid->addWidget(card, index / 2, index % 2);
        ++index;
    }
    m_custom = new CustomRechargeCard(this);
    connect(m_custom, &QAbstractButton::clicked, this, &RechargeOptionsWidget::selectCustom);
    connect(m_custom->field(), &QLineEdit::textEdited, this, &RechargeOptionsWidget::onCustomInputChanged);
    grid->addWidget(m_custom, index / 2, index % 2);
    column->addLayout(grid);
    column->addStretch(1);
    updateCards();
}

RechargeCard* RechargeOptionsWidget::presetCard(int amount) const {
    for (RechargeCard* card : m_presets)
        if (card->amount() == amount)
            return card;
    return nullptr;
}

void RechargeOptionsWidget::selectPreset(int amount) {
    const Decimal value = Decimal::fromInt(amount);
    if (!m_customMode && m_selectedAmount && *m_selectedAmount == value)
        return;
    m_debounce.stop();
    m_customMode = false;
    m_selectedAmount = value;
    updateCards();
    if (m_onAmountChanged)
        m_onAmountChanged(value);
}

void RechargeOptionsWidget::selectCustom() {
    if (m_customMode)
        return;
    m_debounce.stop();
    m_customMode = true;
    m_selectedAmount.reset();
    m_customText.clear();
    updateCards();
    QPointer<QLineEdit> field(m_custom->field());
    QTimer::singleShot(kFocusDelay, this, [field] {
        if (field && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

void RechargeOptionsWidget::onCustomInputChanged(const QString& text) {
    m_customMode = true;
    m_customText = cleaned(text);
    m_selectedAmount = Decimal::parse(m_customText);
    updateCards();
    m_debounce.start();
}

void RechargeOptionsWidget::report() {
    if (!m_customMode || m_customText.isEmpty())
        return;
    const std::optional<Decimal> amount = Decimal::parse(m_customText);
    if (amount && m_onAmountChanged)
        m_onAmountChanged(*amount);
}

void RechargeOptionsWidget::updateCards() {
    for (RechargeCard* card : m_presets)
        card->setSelected(!m_customMode && m_selectedAmount &&
                          *m_selectedAmount == Decimal::fromInt(card->amount()));
    m_custom->setSelected(m_customMode);
    QLineEdit* field = m_custom->field();
    if (field->text() != m_customText)
        field->setText(m_customText);
    field->setCursorPosition(int(m_customText.size()));
}

} // namespace orvo
