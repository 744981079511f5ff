#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>

namespace orvo {

class AppButton;
class AppTextField;

// The account-deletion question: the password typed again, "取消" and "确定". The password text
// lives in the caller's store, so a dialog closed by a tap outside shows it again when reopened.
class LogoffConfirmDialog : public QWidget {
    Q_OBJECT
public:
    using Confirm = std::function<QCoro::Task<>(QString password)>;

    LogoffConfirmDialog(std::function<void()> onCancel, Confirm onConfirm, std::shared_ptr<QString> password,
                        QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    AppTextField* passwordField() const { return m_field; }
    AppButton* cancelButton() const { return m_cancel; }
    AppButton* confirmButton() const { return m_confirm; }

    void cancel();
    void confirm();

private:
    QCoro::Task<> runConfirm();
    void setLoading(bool loading);

    std::function<void()> m_onCancel;
    Confirm m_onConfirm;
    std::shared_ptr<QString> m_password;
    AppTextField* m_field = nullptr;
    AppButton* m_cancel = nullptr;
    AppButton* m_confirm = nullptr;
    bool m_loading = false;
};

// Opens the dialog over `context`'s window; null without an overlay host.
LogoffConfirmDialog* showLogoffConfirmDialog(QWidget* context, std::function<void()> onCancel,
                                             LogoffConfirmDialog::Confirm onConfirm,
                                             std::shared_ptr<QString> password);

} // namespace orvo
