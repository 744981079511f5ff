#include "widgets/game/room_dialog_parts.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/room_dialog_texts.h"
#include "widgets/overlay/modal_layer.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace orvo {

namespace {

constexpr int kLabelWidth = 80;
constexpr int kButtonHeight = 32;

} // namespace

QWidget* roomDialogTitle(const QIcon& icon, const QString& title) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new DialogIcon(icon, 24, &ThemeHelper::primaryColor));
    layout->addWidget(new ThemedLabel(title, &ThemeHelper::textColor, 18, nullptr, QFont::Bold));
    layout->addStretch(1);
    return row;
}

RoomFormRow::RoomFormRow(const QString& label, const QString& hint, bool hidden, QWidget* parent)
    : QWidget(parent), m_field(new AppTextField),
      m_errorLabel(new ThemedLabel({}, &ThemeHelper::errorColor, 12)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    auto* name = new ThemedLabel(label, &ThemeHelper::textColor, 14);
    name->setFixedWidth(kLabelWidth);
    grid->addWidget(name, 0, 0);
    m_field->setHintText(hint);
    if (hidden)
        m_field->lineEdit()->setEchoMode(QLineEdit::Password);
    grid->addWidget(m_field, 0, 1);
    m_errorLabel->setObjectName(QStringLiteral("fieldError"));
    m_errorLabel->hide();
    grid->addWidget(m_errorLabel, 1, 1);
    grid->setColumnStretch(1, 1);
}

QString RoomFormRow::text() const {
    return m_field->text();
}

void RoomFormRow::setError(std::optional<QString> error) {
    m_error = std::move(error);
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorLabel->setVisible(m_error.has_value());
}

std::optional<QString> roomSeatsProblem(const QString& typed) {
    namespace t = room_dialog_texts;
    const QString seats = typed.trimmed();
    if (seats.isEmpty())
        return t::kSeatsMissing;
    bool ok = false;
    const qint64 count = seats.toLongLong(&ok);
    if (!ok)
        return t::kSeatsNotANumber;
    if (count < 2)
        return t::kSeatsTooFew;
    return std::nullopt;
}

QCoro::Task<bool> closedWithTrue(DialogCard* dialog) {
    if (!dialog || !dialog->layer())
        co_return false;
    QCoro::Task<QVariant> closed = dialog->layer()->result();
    const QVariant result = co_await std::move(closed);
    co_return result.toBool();
}

AppButton* roomDialogCancelButton() {
    auto* button = new AppButton(room_dialog_texts::kCancel);
    button->setButtonHeight(kButtonHeight);
    const auto colour = [button] {
        button->setBackgroundColor(ThemeHelper::backgroundColor());
        button->setTextColor(ThemeHelper::secondaryTextColor());
        button->setBorderColor(ThemeHelper::dividerColor());
    };
    colour();
    followTheme(button, colour);
    return button;
}

AppButton* roomDialogSubmitButton(const QString& text, const QString& busyText) {
    auto* button = new AppButton(text);
    button->setButtonHeight(kButtonHeight);
    button->setLoadingText(busyText);
    return button;
}

QHBoxLayout* roomDialogButtonRow(QWidget* cancel, QWidget* submit) {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(submit);
    return buttons;
}

} // namespace orvo
