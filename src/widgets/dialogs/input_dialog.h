#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QIcon>
#include <functional>
#include <optional>

class QLineEdit;

namespace orvo {

class DialogButton;
class ThemedLabel;

// Runs with the trimmed text; its result is what the dialog completes with. A failure (an
// exception) is shown under the field as "操作失败: " and its text.
using InputConfirmAction = std::function<QCoro::Task<QString>(QString text)>;
// The error text for a trimmed input, or none when it is acceptable. Runs only on submit.
using InputValidator = std::function<std::optional<QString>(const QString& text)>;

struct InputDialogOptions {
    std::optional<QColor> iconColor; // of the title icon; default the primary colour
    QString hint;                    // a line above the field
    QString inputHint;               // the field's placeholder
    QString initialValue;
    // The initial value is a file name: only the part before its last "." is selected.
    bool isFilename = false;
    QString currentLocationText;           // shown as "当前位置: " and the text
    QIcon prefixIcon;                      // inside the field, before the text
    std::optional<QColor> prefixIconColor; // default the icon colour
};

// A one-line text input with a validator and an asynchronous confirm action. The barrier does
// not close it; "取消" does at any time, with no result.
class InputDialog : public DialogCard {
    Q_OBJECT
public:
    InputDialog(const QString& title, const QString& confirmText, const QIcon& titleIcon,
                InputConfirmAction onConfirm, InputValidator validator, InputDialogOptions options,
                QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and completes with the confirm action's result,
    // or with none when the user cancels (or no overlay host is there).
    static QCoro::Task<std::optional<QString>> show(QWidget* context, QString title, QString confirmText,
                                                    QIcon titleIcon, InputConfirmAction onConfirm,
                                                    InputValidator validator = {},
                                                    InputDialogOptions options = {});
    // Opens the dialog; null when there is no overlay host.
    static InputDialog* open(QWidget* context, const QString& title, const QString& confirmText,
                             const QIcon& titleIcon, InputConfirmAction onConfirm,
                             InputValidator validator = {}, InputDialogOptions options = {});

    QLineEdit* field() const { return m_field; }
    // The text under the field, or none.
    std::optional<QString> errorText() const { return m_error; }
    bool isSubmitting() const { return m_submitting; }
    DialogButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; }

public slots:
    // The confirm button and Enter: ignored while a submission runs.
    void submit();
    // Closes with no result, also while a submission runs (its result is then dropped).
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> handleSubmit();
    bool validateInput(const QString& text);
    void setError(std::optional<QString> error);
    void setSubmitting(bool submitting);
    void selectInitialText();

    InputConfirmAction m_onConfirm;
    InputValidator m_validator;
    InputDialogOptions m_options;
    QLineEdit* m_field = nullptr;
    ThemedLabel* m_errorLabel = nullptr;
    DialogButton* m_confirm = nullptr;
    DialogButton* m_cancel = nullptr;
    std::optional<QString> m_error;
    bool m_submitting = false;
    bool m_selectionApplied = false;
};

} // namespace orvo
