#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTimer>
#include <optional>

class QLabel;
class QStackedWidget;

namespace orvo {

class FlatTextButton;
class FriendList;
class ThemedLabel;

// The dialog in which a member invites others to a server: the server's invitation link with a
// live expiry text and a copy button, over the friend picker (each invitation is sent into that
// friend's conversation by the service). Both sets of friends live as long as the dialog.
class InviteDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 520;

    InviteDialog(QString channelId, QString channelName, QString channelSonId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window as an ordinary dismissible dialog; null without an
    // overlay host.
    static InviteDialog* open(QWidget* context, const QString& channelId, const QString& channelName,
                              const QString& channelSonId);

    // "你的邀请链接，将在" + the time left + "过期。", "邀请链接已过期" once past, empty without one.
    static QString expireTimeText(const std::optional<QDateTime>& expiry, const QDateTime& now);

    // Tests: a shorter tick than the second.
    void setTickInterval(int milliseconds) { m_timer.setInterval(milliseconds); }

    bool isLoading() const { return m_loading; }
    const QString& link() const { return m_link; }
    QString expiryText() const;
    bool isTicking() const { return m_timer.isActive(); }
    const QSet<QString>& invited() const { return m_invited; }
    const QSet<QString>& sending() const { return m_sending; }
    FlatTextButton* copyButton() const { return m_copy; }
    FriendList* picker() const { return m_picker; }

    void copyInviteLink();
    // Sends the invitation into the friend's conversation `sessionId`.
    void handleInvite(const QString& sessionId, const QString& nickname);

signals:
    // The sets changed: the picker redraws its buttons.
    void setsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QCoro::Task<> loadInviteCode();
    QCoro::Task<> sendInvite(QString sessionId, QString nickname);
    void startTimer();
    void render();

    QString m_channelId;
    QString m_channelName;
    QString m_channelSonId;
    QString m_code;
    QString m_link;
    std::optional<QDateTime> m_expiry;
    QTimer m_timer;
    bool m_loading = true;
    bool m_started = false;
    QSet<QString> m_invited;
    QSet<QString> m_sending;

    FriendList* m_picker = nullptr;
    QStackedWidget* m_linkArea = nullptr;
    QLabel* m_linkText = nullptr;
    FlatTextButton* m_copy = nullptr;
    ThemedLabel* m_expiryLabel = nullptr;
};

} // namespace orvo
