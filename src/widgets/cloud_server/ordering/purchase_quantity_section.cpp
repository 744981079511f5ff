#include "widgets/cloud_server/ordering/purchase_quantity_section.h"

#include "foundation/async.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/ordering/input_section.h"
#include "widgets/cloud_server/ordering/texts.h"
#include "widgets/dialogs/html_content_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_check_box.h"
#include "widgets/form/number_input.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <limits>

namespace orvo {

namespace t = ordering_texts;

namespace {

// A box in the card colour with rounded corners.
class NoteBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()), 4, 4);
    }
};

QString span(const QString& text, const QColor& color, bool bold) {
    return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
        .arg(color.name(), bold ? QStringLiteral("font-weight:bold;") : QString(), text.toHtmlEscaped());
}

} // namespace

PurchaseQuantitySection::PurchaseQuantitySection(QWidget* parent)
    : QWidget(parent), m_unit(QStringLiteral("月")) {
    setObjectName(QStringLiteral("PurchaseQuantitySection"));
    QVBoxLayout* content = makeInputSection(this, t::kQuantityLabel);

    m_input = new NumberInput(1, this);
    m_input->setMaximum(std::numeric_limits<qint32>::max());
    m_input->setUnit(m_unit);
    connect(m_input, &NumberInput::changed, this, [this](qint64 value) { emit quantityChanged(int(value)); });
    content->addWidget(m_input, 0, Qt::AlignLeft);
    content->addSpacing(16);

    auto* boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(0, 0, 0, 0);
    boxRow->setSpacing(8);
    m_box = new AppCheckBox(this);
    m_box->setOutlineColor([] { return ThemeHelper::textColor(); });
    connect(m_box, &AppCheckBox::toggled, this, &PurchaseQuantitySection::autoRenewChanged);
    boxRow->addWidget(m_box);
    auto* label = new ThemedLabel(
        t::kAutoRenew, [] { return ThemeHelper::textColor(); }, 14, this);
    boxRow->addWidget(label);
    boxRow->addStretch();
    content->addLayout(boxRow);
    content->addSpacing(8);

    auto* noteBox = new NoteBox(this);
    auto* noteColumn = new QVBoxLayout(noteBox);
    noteColumn->setContentsMargins(12, 12, 12, 12);
    m_note = new QLabel(noteBox);
    m_note->setObjectName(QStringLiteral("autoRenewNote"));
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::RichText);
    m_note->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_note->setOpenExternalLinks(false);
    QFont noteFont = m_note->font();
    noteFont.setPixelSize(14);
    m_note->setFont(noteFont);
    connect(m_note, &QLabel::linkActivated, this, [this] {
        fireAndForget(HtmlContentDialog::show(this, t::kAutoRenewKey), QStringLiteral("自动续费说明"));
    });
    noteColumn->addWidget(m_note);
    content->addWidget(noteBox);
    showNote();
    followTheme(this, [this] { showNote(); });
}

void PurchaseQuantitySection::setQuantity(int quantity) {
    m_input->setValue(quantity);
}

void PurchaseQuantitySection::setAutoRenewEnabled(bool enabled) {
    const QSignalBlocker quiet(m_box);
    m_box->setChecked(enabled);
}

void PurchaseQuantitySection::setCycleUnit(const QString& unit) {
    if (unit == m_unit)
        return;
    m_unit = unit;
    m_input->setUnit(unit);
    showNote();
}

QString PurchaseQuantitySection::noteHtml(const QString& unit) {
    const QColor plain = ThemeHelper::secondaryTextColor();
    const QColor strong = ThemeHelper::textColor();
    return span(t::kAutoRenewNote1, plain, false) + span(t::kAutoRenewNote2, strong, true) +
           span(t::kAutoRenewNote3, plain, false) + span(unit, strong, true) +
           span(t::kAutoRenewNote4, plain, false) + span(t::kAutoRenewNote5, strong, true) +
           span(t::kAutoRenewNote6, plain, false) +
           QStringLiteral("<a href=\"#autorenew\" style=\"color:%1;text-decoration:underline;\">%2</a>")
               .arg(ThemeHelper::primaryColor().name(), t::kLearnMore.toHtmlEscaped());
}

void PurchaseQuantitySection::showNote() {
    m_note->setText(noteHtml(m_unit));
}

} // namespace orvo
