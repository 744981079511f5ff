#pragma once

#include "models/friend/user_search_result.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QLabel;
class QPlainTextEdit;

namespace orvo {

class ApiService;
class DialogButton;

// The friend request to one user: the user's avatar, nickname and tag, a message of at most
// 100 characters (user-perceived ones; it starts with a greeting), "取消" and "发送请求". Sending
// trims the message, sends nothing when nothing is left, and closes after the success toast; a
// failure keeps the dialog with the message for another try. A click beside it does not close it.
class AddFriendRequestDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kMaxCharacters = 100;

    AddFriendRequestDialog(ApiService& api, UserSearchResult user, QWidget* parent = nullptr);
    ~AddFriendRequestDialog() override;

    const UserSearchResult& user() const { return m_user; }
    QString message() const;
    void setMessage(const QString& message);
    bool isSending() const { return m_sending; }
    QPlainTextEdit* messageField() const { return m_field; }
    QLabel* counter() const { return m_counter; }
    DialogButton* sendButton() const { return m_send; }
    DialogButton* cancelButton() const { return m_cancel; }
    // Whether the title shows the tag line.
    bool showsTag() const;

public slots:
    void send();

private:
    QCoro::Task<> runSend(QString message);
    void setSending(bool sending);
    void limitMessage();

    ApiService& m_api;
    UserSearchResult m_user;
    QPlainTextEdit* m_field = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_tag = nullptr;
    DialogButton* m_send = nullptr;
    DialogButton* m_cancel = nullptr;
    QString m_accepted; // the message as last accepted by the limit
    bool m_sending = false;
    bool m_limiting = false;
};

// Opens the request dialog for `user` over `context`'s window and returns at once (the dialog,
// or null when there is no overlay host). Callers without a search result build one from what
// they know, with `online` false.
AddFriendRequestDialog* showAddFriendRequestDialog(QWidget* context, const UserSearchResult& user);

} // namespace orvo
