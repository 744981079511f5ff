#pragma once

#include "foundation/guard.h"
#include "models/channel/channel_role.h"
#include "models/sys/process.h"
#include "models/user.h"
#include "models/user/user_badge.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <chrono>
#include <optional>
#include <vector>

namespace orvo {

class ApiService;
class PopupOverlayController;

struct UserProfileCardOptions {
    // With a user id the card loads that user (and, with a channel id, the user's roles in it).
    std::optional<QString> userId;
    std::optional<QString> channelId;
    // Shown as given when no user id is given.
    std::optional<User> user;
    std::optional<std::vector<UserBadge>> badges;
    bool showActions = false;     // the message and block buttons
    bool showOnlineState = false; // the avatar's online dot
    QWidget* footer = nullptr;    // appended below the content; the card takes it over
    int minHeight = 320;
    QPointer<PopupOverlayController> popupController; // the popup that holds the card, if any
};

// The card of one user: banner, avatar, name and tag, badges, introduction, what the user is
// playing or listening to, the user's roles in a channel and, for other users, buttons to
// message or block them. Every user text is shown as plain text; the introduction is a delta
// document shown read-only (a text that is no document shows nothing).
class UserProfileCard : public QWidget {
    Q_OBJECT
public:
    enum class View { Loading, Error, NoUser, Card };

    UserProfileCard(ApiService& api, UserProfileCardOptions options, QWidget* parent = nullptr);
    // Over the context's API client, looked up only when the card needs it (a given user loads
    // nothing).
    explicit UserProfileCard(UserProfileCardOptions options, QWidget* parent = nullptr);
    ~UserProfileCard() override;

    // The card shown again with new options: it loads again unless the user id, the channel id
    // and the given user are all unchanged (given users compare by their JSON text).
    void setOptions(UserProfileCardOptions options);

    View view() const;
    const QString& errorText() const { return m_error; }
    bool isLoading() const { return m_loading; }
    const std::optional<User>& shownUser() const { return m_user; }
    const std::vector<UserBadge>& shownBadges() const { return m_badges; }
    const std::vector<ChannelRole>& shownRoles() const { return m_roles; }
    const std::optional<Process>& shownActivity() const { return m_activity; }
    // The introduction is shown (not empty and not the empty document).
    bool showsIntroduction() const;
    static bool isEmptyIntroduction(const QString& introduction);
    // The activity's duration line, e.g. "已玩了 1小时30分钟".
    static QString activityDurationLine(const Process& activity);

    // The chat-bubble and block buttons.
    void sendMessage();
    void blockUser();
    // Time between hiding the popup and opening the block confirmation (tests shorten it).
    void setBlockDialogDelay(std::chrono::milliseconds delay) { m_blockDelay = delay; }

private:
    void setUp();
    void initialize();
    QCoro::Task<> load(QString userId, std::optional<QString> channelId, std::uint64_t ticket);
    QCoro::Task<> runSendMessage(User user);
    void rebuild();
    QWidget* buildCard();
    QWidget* buildState(View view);

    ApiService& api() const;

    ApiService* m_api = nullptr;
    UserProfileCardOptions m_options;
    QPointer<QWidget> m_footer;
    Generation m_loads;
    std::optional<User> m_user;
    std::vector<UserBadge> m_badges;
    std::vector<ChannelRole> m_roles;
    std::optional<Process> m_activity;
    bool m_loading = false;
    QString m_error;
    bool m_hasError = false;
    QWidget* m_content = nullptr;
    std::chrono::milliseconds m_blockDelay{100};
};

} // namespace orvo
