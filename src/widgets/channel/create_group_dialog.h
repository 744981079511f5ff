#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace orvo {

class AppButton;
class ChannelNameField;
class DialogButton;

// The dialog that creates a group in a server. A creation runs `onCreated` (the channel page's
// reload) and closes with true; "取消" closes with false, a dismissal without a result.
class CreateGroupDialog : public DialogCard {
    Q_OBJECT
public:
    CreateGroupDialog(QString channelId, std::function<void()> onCreated, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null without an overlay host.
    static CreateGroupDialog* open(QWidget* context, QString channelId, std::function<void()> onCreated);
    // The same, completing when it closes: true after a creation, false after "取消", none after a
    // dismissal (or when it could not be opened).
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString channelId,
                                                 std::function<void()> onCreated);

    bool isCreating() const { return m_isCreating; }
    ChannelNameField* nameField() const { return m_name; }
    AppButton* confirmButton() const { return m_confirm; }
    DialogButton* cancelButton() const { return m_cancel; }

public slots:
    // Creates with the trimmed name; nothing for a blank name or while a creation runs.
    void handleConfirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> create(QString name);
    void setCreating(bool creating);

    QString m_channelId;
    std::function<void()> m_onCreated;
    bool m_isCreating = false;
    ChannelNameField* m_name = nullptr;
    AppButton* m_confirm = nullptr;
    DialogButton* m_cancel = nullptr;
};

} // namespace orvo
