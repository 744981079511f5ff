#include "widgets/dialogs/input_dialog.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "utils/translations.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = dialog_texts;

namespace {

constexpr int kContentWidth = 400;

// The outlined box around the line edit: corner radius 8, primary when focused, error colour
// while an error is shown, and the optional prefix icon.
class FieldFrame : public QWidget {
public:
    FieldFrame(QLineEdit* edit, const QIcon& prefix, std::optional<QColor> prefixColor, QWidget* parent)
        : QWidget(parent), m_edit(edit) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 0, 12, 0);
        layout->setSpacing(10);
        if (!prefix.isNull()) {
            layout->addWidget(new DialogIcon(
                prefix, 20, [prefixColor] { return prefixColor.value_or(ThemeHelper::iconColor()); }, this));
        }
        edit->setParent(this);
        edit->setFrame(false);
        edit->installEventFilter(this);
        layout->addWidget(edit, 1);
        setFixedHeight(44);
        applyColors();
        if (AppContext::hasCurrent()) {
            if (auto* theme = AppContext::current().find<ThemeProvider>())
                QObject::connect(theme, &ThemeProvider::changed, this, [this] {
                    applyColors();
                    update();
                });
        }
    }

    void setError(bool error) {
        m_hasError = error;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            update();
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool focused = m_edit->hasFocus();
        const qreal width = focused ? 2.0 : 1.0;
        QColor color = ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.38);
        if (m_hasError)
            color = ThemeHelper::errorColor();
        else if (focused)
            color = ThemeHelper::primaryColor();
        p.setPen(QPen(color, width));
        p.setBrush(Qt::NoBrush);
        const qreal inset = width / 2.0;
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
    }

private:
    void applyColors() {
        QPalette pal = m_edit->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, ThemeHelper::textColor());
        pal.setColor(QPalette::PlaceholderText, ThemeHelper::secondaryTextColor());
        pal.setColor(QPalette::Highlight, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.45));
        pal.setColor(QPalette::HighlightedText, ThemeHelper::textColor());
        m_edit->setPalette(pal);
    }

    QLineEdit* m_edit;
    bool m_hasError = false;
};

} // namespace

InputDialog::InputDialog(const QString& title, const QString& confirmText, const QIcon& titleIcon,
                         InputConfirmAction onConfirm, InputValidator validator, InputDialogOptions options,
                         QWidget* parent)
    : DialogCard(12, parent), m_onConfirm(std::move(onConfirm)), m_validator(std::move(validator)),
      m_options(std::move(options)) {
    setObjectName(QStringLiteral("InputDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    if (!titleIcon.isNull()) {
        const std::optional<QColor> iconColor = m_options.iconColor;
        titleRow->addWidget(new DialogIcon(
            titleIcon, 24, [iconColor] { return iconColor.value_or(ThemeHelper::primaryColor()); }, this));
    }
    auto* heading = new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 18, this, QFont::DemiBold);
    heading->setObjectName(QStringLiteral("title"));
    titleRow->addWidget(heading, 1);
    layout->addLayout(titleRow);
    layout->addSpacing(20);

    auto secondary = [] { return ThemeHelper::secondaryTextColor(); };
    if (!m_options.currentLocationText.isEmpty()) {
        auto* location =
            new ThemedLabel(t::kCurrentLocation + m_options.currentLocationText, secondary, 14, this);
        location->setObjectName(QStringLiteral("currentLocation"));
        location->setWordWrap(true);
        location->setFixedWidth(kContentWidth);
        layout->addWidget(location);
        layout->addSpacing(16);
    }
    if (!m_options.hint.isEmpty()) {
        auto* hint = new ThemedLabel(m_options.hint, secondary, 14, this);
        hint->setObjectName(QStringLiteral("hint"));
        hint->setWordWrap(true);
        hint->setFixedWidth(kContentWidth);
        layout->addWidget(hint);
        layout->addSpacing(16);
    }

    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("field"));
    m_field->setPlaceholderText(m_options.inputHint);
    m_field->setText(m_options.initialValue);
    QFont fieldFont = m_field->font();
    fieldFont.setPixelSize(14);
    m_field->setFont(fieldFont);
    auto* frame = new FieldFrame(m_field, m_options.prefixIcon, m_options.prefixIconColor, this);
    frame->setFixedWidth(kContentWidth);
    layout->addWidget(frame);
    connect(m_field, &QLineEdit::returnPressed, this, &InputDialog::submit);

    m_errorLabel = new ThemedLabel(
        QString(), [] { return ThemeHelper::errorColor(); }, 12, this);
    m_errorLabel->setObjectName(QStringLiteral("error"));
    m_errorLabel->setWordWrap(true);
    m_errorLabel->setFixedWidth(kContentWidth);
    m_errorLabel->setMaximumLines(2);
    m_errorLabel->setContentsMargins(12, 6, 12, 0);
    m_errorLabel->setMaximumHeight(m_errorLabel->maximumHeight() + 6);
    m_errorLabel->hide();
    layout->addWidget(m_errorLabel);
    layout->addSpacing(24);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, Translations::t(t::kCancel), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QPushButton::clicked, this, &InputDialog::cancel);
    buttons->addWidget(m_cancel);
    m_confirm = new DialogButton(DialogButton::Kind::Filled, confirmText, this);
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    connect(m_confirm, &QPushButton::clicked, this, &InputDialog::submit);
    buttons->addWidget(m_confirm);
    layout->addLayout(buttons);

    selectInitialText();
}

InputDialog* InputDialog::open(QWidget* context, const QString& title, const QString& confirmText,
                               const QIcon& titleIcon, InputConfirmAction onConfirm, InputValidator validator,
                               InputDialogOptions options) {
    OverlayHost* host = hostFor(context, title);
    if (!host)
        return nullptr;
    auto* dialog = new InputDialog(title, confirmText, titleIcon, std::move(onConfirm), std::move(validator),
                                   std::move(options));
    ModalOptions layer;
    layer.barrierDismissible = false;
    host->openModal(dialog, layer);
    return dialog;
}

QCoro::Task<std::optional<QString>> InputDialog::show(QWidget* context, QString title, QString confirmText,
                                                      QIcon titleIcon, InputConfirmAction onConfirm,
                                                      InputValidator validator, InputDialogOptions options) {
    InputDialog* dialog = open(context, title, confirmText, titleIcon, std::move(onConfirm),
                               std::move(validator), std::move(options));
    if (!dialog)
        co_return std::nullopt;
    const QVariant result = co_await dialog->layer()->result();
    if (!result.isValid())
        co_return std::nullopt;
    co_return result.toString();
}

void InputDialog::selectInitialText() {
    const QString& initial = m_options.initialValue;
    if (initial.isEmpty())
        return;
    qsizetype end = initial.size();
    if (m_options.isFilename) {
        // The name without its extension; a name that only begins with "." is selected whole.
        const qsizetype dot = initial.lastIndexOf(QLatin1Char('.'));
        if (dot >= 1)
            end = dot;
    }
    m_field->setSelection(0, int(end));
}

void InputDialog::showEvent(QShowEvent* event) {
    DialogCard::showEvent(event);
    if (!m_selectionApplied) {
        m_selectionApplied = true;
        m_field->setFocus(Qt::PopupFocusReason);
        selectInitialText();
    }
}

void InputDialog::submit() {
    if (m_submitting || !isOpen())
        return;
    fireAndForget(handleSubmit(), t::kActionFailed);
}

QCoro::Task<> InputDialog::handleSubmit() {
    const QString text = m_field->text().trimmed();
    if (!validateInput(text))
        co_return;
    setSubmitting(true);
    QPointer<InputDialog> self(this);
    const InputConfirmAction action = m_onConfirm; // stays alive while it runs
    QString result = text;
    std::optional<QString> failure;
    if (action) {
        try {
            QCoro::Task<QString> running = action(text);
            result = co_await std::move(running);
        } catch (...) {
            failure = exceptionText(std::current_exception());
        }
    }
    // Closed meanwhile ("取消" or the page went away): the answer is dropped.
    if (!self || !self->isOpen())
        co_return;
    if (failure) {
        self->setSubmitting(false);
        self->setError(t::kActionFailed + *failure);
        co_return;
    }
    self->closeWith(result);
}

bool InputDialog::validateInput(const QString& text) {
    setError(m_validator ? m_validator(text) : std::nullopt);
    return !m_error;
}

void InputDialog::setError(std::optional<QString> error) {
    m_error = std::move(error);
    m_errorLabel->setText(m_error.value_or(QString()));
    m_errorLabel->setVisible(m_error.has_value());
    if (auto* frame = dynamic_cast<FieldFrame*>(m_field->parentWidget()))
        frame->setError(m_error.has_value());
}

void InputDialog::setSubmitting(bool submitting) {
    m_submitting = submitting;
    m_confirm->setEnabled(!submitting);
    m_confirm->setBusy(submitting);
}

void InputDialog::cancel() {
    closeWith(QVariant());
}

} // namespace orvo
