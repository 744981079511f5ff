#include "widgets/user/user_profile_card.h"

#include "api/friend/friend_session_api.h"
#include "api/user/user_api.h"
#include "api/user/user_blacklist_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/url_encoding.h"
#include "services/api_exception.h"
#include "services/api_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/badge/badge_tooltip.h"
#include "widgets/channel/role_tag.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/theme_watch.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/popup/popup_overlay_controller.h"
#include "widgets/toast_manager.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/activity_box.h"
#include "widgets/user/card_text.h"
#include "widgets/user/introduction_view.h"
#include "widgets/user/profile_hover_button.h"
#include "widgets/user/remote_picture.h"
#include "widgets/user/texts.h"
#include "widgets/user/user_avatar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace orvo {

namespace {

constexpr int kAvatarLeft = 16;
constexpr int kAvatarTop = 85;
constexpr int kActionsInset = 8;
constexpr int kActionsGap = 6;
constexpr int kNicknameWidth = 180;
constexpr int kCodeWidth = 140;
constexpr int kRoleBox = 120;
constexpr int kRoleGap = 8;

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The card colour darkened by 5 % black.
QColor profileCardSurface() {
    const QColor card = ThemeHelper::cardColor();
    return QColor::fromRgbF(card.redF() * 0.95, card.greenF() * 0.95, card.blueF() * 0.95, card.alphaF());
}

// An icon of the state views.
class CardIcon : public QWidget {
public:
    CardIcon(AccountIcon icon, int size, CardText::ColorFn color, QWidget* parent)
        : QWidget(parent), m_icon(icon), m_color(std::move(color)) {
        setFixedSize(size, size);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        AccountIcons::paint(p, QRectF(rect()), m_icon, m_color());
    }

private:
    AccountIcon m_icon;
    CardText::ColorFn m_color;
};

// The small progress ring of the loading view (16 × 16).
class SmallSpinner : public QWidget {
public:
    explicit SmallSpinner(QWidget* parent) : QWidget(parent) {
        setFixedSize(16, 16);
        m_spin.setStartValue(0.0);
        m_spin.setEndValue(360.0);
        m_spin.setDuration(900);
        m_spin.setLoopCount(-1);
        connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_angle = v.toReal();
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override { m_spin.start(); }
    void hideEvent(QHideEvent*) override { m_spin.stop(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(ThemeHelper::primaryColor(), 2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawArc(QRectF(rect()).adjusted(1, 1, -1, -1), int(-m_angle * 16), 270 * 16);
    }

private:
    QVariantAnimation m_spin;
    qreal m_angle = 0;
};

// The banner: the user's background picture cropped to fill, or the theme's background colour.
class ProfileBanner : public QWidget {
public:
    ProfileBanner(const QString& background, QWidget* parent)
        : QWidget(parent), m_picture(new RemotePicture(this)) {
        setFixedHeight(120);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        followTheme(this);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        m_source = background;
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        if (m_source.isEmpty() || width() <= 0)
            return;
        const qreal dpr = devicePixelRatioF();
        m_picture->load(m_source, QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr))));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Top corners rounded, bottom square.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, width(), height() + 8), 8, 8);
        p.setClipPath(clip.intersected([this] {
            QPainterPath r;
            r.addRect(QRectF(rect()));
            return r;
        }()));
        p.fillRect(rect(), ThemeHelper::backgroundColor());
        if (m_picture->isReady())
            RemotePicture::paintCover(p, m_picture->image(), QRectF(rect()));
    }

private:
    RemotePicture* m_picture;
    QString m_source;
};

// The avatar in its ring: a card-coloured circle of 80 holding the 72 px avatar.
class AvatarFrame : public QWidget {
public:
    AvatarFrame(const QString& headPortrait, std::optional<bool> online) {
        setFixedSize(80, 80);
        followTheme(this);
        auto* avatar = new UserAvatar(headPortrait, 72, online, {}, QStringLiteral("person"), this);
        avatar->move(4, 4);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawEllipse(QRectF(rect()));
    }
};

// The card's body: the rounded, slightly darkened card surface with the avatar over the banner's
// lower edge and the action buttons at the top right.
class CardBody : public QWidget {
public:
    CardBody() { followTheme(this); }

    void setAvatar(QWidget* avatar) {
        m_avatar = avatar;
        avatar->setParent(this);
        avatar->raise();
    }
    void setActions(QWidget* actions) {
        m_actions = actions;
        actions->setParent(this);
        actions->raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(profileCardSurface());
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (m_avatar) {
            m_avatar->move(kAvatarLeft, kAvatarTop);
            m_avatar->raise();
        }
        if (m_actions) {
            m_actions->adjustSize();
            m_actions->move(width() - kActionsInset - m_actions->width(), kActionsInset);
            m_actions->raise();
        }
    }

private:
    QPointer<QWidget> m_avatar;
    QPointer<QWidget> m_actions;
};

QWidget* sectionLabel(const char* label, QWidget* parent) {
    return new CardText(text(label), 12, QFont::Medium, &ThemeHelper::secondaryTextColor, 0, parent);
}

void addSection(QVBoxLayout* layout, const char* label, QWidget* content, QWidget* parent) {
    layout->addSpacing(12);
    layout->addWidget(sectionLabel(label, parent));
    layout->addSpacing(4);
    layout->addWidget(content);
}

QWidget* rolesFlow(const std::vector<ChannelRole>& roles, int width, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kRoleGap);
    grid->setVerticalSpacing(kRoleGap);
    const int columns = qMax(1, (width + kRoleGap) / (kRoleBox + kRoleGap));
    int index = 0;
    for (const ChannelRole& role : roles) {
        auto* cell = new QWidget(box);
        cell->setFixedWidth(kRoleBox);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->addWidget(new RoleTag(role.roleName.value_or(QString()),
                                          role.roleColor.value_or(QString()), role.roleColorType, true, 28,
                                          12, 12));
        cellLayout->addStretch();
        grid->addWidget(cell, index / columns, index % columns, Qt::AlignLeft);
        ++index;
    }
    grid->setColumnStretch(columns, 1);
    return box;
}

} // namespace

UserProfileCard::UserProfileCard(ApiService& api, UserProfileCardOptions options, QWidget* parent)
    : QWidget(parent), m_api(&api), m_options(std::move(options)) {
    setUp();
}

UserProfileCard::UserProfileCard(UserProfileCardOptions options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)) {
    setUp();
}

void UserProfileCard::setUp() {
    m_footer = m_options.footer;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    initialize();
}

ApiService& UserProfileCard::api() const {
    return m_api ? *m_api : ApiService::instance();
}

UserProfileCard::~UserProfileCard() {
    m_loads.invalidate();
    // A footer the card never placed is still the caller's to delete.
    if (m_footer && !m_footer->parent())
        delete m_footer.data();
}

void UserProfileCard::setOptions(UserProfileCardOptions options) {
    const auto userText = [](const std::optional<User>& u) {
        return u ? dumpJsonText(u->toJson()) : QString();
    };
    const bool same = options.userId == m_options.userId && options.channelId == m_options.channelId &&
                      options.user.has_value() == m_options.user.has_value() &&
                      userText(options.user) == userText(m_options.user);
    if (m_footer != options.footer && m_footer) {
        m_footer->deleteLater();
    }
    m_options = std::move(options);
    m_footer = m_options.footer;
    if (same) {
        if (!m_options.userId) {
            m_badges = m_options.badges.value_or(std::vector<UserBadge>{});
        }
        rebuild();
        return;
    }
    initialize();
}

UserProfileCard::View UserProfileCard::view() const {
    if (m_loading)
        return View::Loading;
    if (m_hasError)
        return View::Error;
    if (!m_user)
        return View::NoUser;
    return View::Card;
}

bool UserProfileCard::isEmptyIntroduction(const QString& introduction) {
    const QString t = introduction.trimmed();
    return t.isEmpty() || t == QLatin1String(R"([{"insert":"\n"}])") ||
           t == QStringLiteral("[{\"insert\":\"\n\"}]");
}

bool UserProfileCard::showsIntroduction() const {
    return view() == View::Card && !isEmptyIntroduction(m_user->introduction);
}

QString UserProfileCard::activityDurationLine(const Process& activity) {
    const bool music = activity.processType == QLatin1String("music");
    return text(music ? user_texts::kListenedFor : user_texts::kPlayedFor) +
           DateFormatter::formatProcessDuration(activity.timeLeft);
}

void UserProfileCard::initialize() {
    const std::uint64_t ticket = m_loads.next();
    m_roles.clear();
    m_activity.reset();
    m_hasError = false;
    m_error.clear();
    if (!m_options.userId) {
        m_loading = false;
        m_user = m_options.user;
        m_badges = m_options.badges.value_or(std::vector<UserBadge>{});
        if (!m_user) {
            m_hasError = true;
            m_error = text(user_texts::kNoUserData);
        }
        rebuild();
        return;
    }
    m_loading = true;
    m_user.reset();
    m_badges.clear();
    rebuild();
    fireAndForget(load(*m_options.userId, m_options.channelId, ticket), QStringLiteral("加载用户资料失败"));
}

QCoro::Task<> UserProfileCard::load(QString userId, std::optional<QString> channelId, std::uint64_t ticket) {
    QPointer<UserProfileCard> self(this);
    UserApi users(api());
    std::optional<UserInfoResponse> answer;
    QString failure;
    try {
        answer = co_await users.getUserInfo(channelId, userId);
    } catch (const ApiException& e) {
        failure = e.message;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Gone, or asked for another user meanwhile: this answer belongs to nobody.
    if (!self || !m_loads.isCurrent(ticket))
        co_return;
    m_loading = false;
    if (answer) {
        m_user = answer->userInfo;
        m_badges = answer->badgeList;
        m_roles = answer->channelRoles;
        m_activity = answer->process;
    } else {
        m_hasError = true;
        m_error = failure;
    }
    rebuild();
}

void UserProfileCard::rebuild() {
    // The footer belongs to the card's content; keep it across rebuilds.
    if (m_footer)
        m_footer->setParent(nullptr);
    if (m_content) {
        // Out of the tree at once, deleted from the loop (the rebuild may come from inside it).
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    const View v = view();
    m_content = v == View::Card ? buildCard() : buildState(v);
    layout()->addWidget(m_content);
}

QWidget* UserProfileCard::buildState(View v) {
    auto* box = new CardBody;
    box->setMinimumHeight(m_options.minHeight);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addStretch();
    if (v == View::Loading) {
        layout->addWidget(new SmallSpinner(box));
        layout->addWidget(
            new CardText(text(user_texts::kLoading), 13, QFont::Normal, &ThemeHelper::textColor, 0, box));
    } else if (v == View::Error) {
        layout->addWidget(new CardIcon(AccountIcon::Error, 20, &ThemeHelper::errorColor, box));
        layout->addWidget(new CardText(text(user_texts::kLoadFailedPrefix) + m_error, 13, QFont::Normal,
                                       &ThemeHelper::textColor, 0, box));
    } else {
        layout->addWidget(new CardIcon(AccountIcon::PersonOff, 20, &ThemeHelper::secondaryTextColor, box));
        layout->addWidget(
            new CardText(text(user_texts::kNoUserData), 13, QFont::Normal, &ThemeHelper::textColor, 0, box));
    }
    layout->addStretch();
    return box;
}

QWidget* UserProfileCard::buildCard() {
    const User& user = *m_user;
    auto* body = new CardBody;
    body->setMinimumHeight(m_options.minHeight);
    auto* outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new ProfileBanner(user.background, body));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(0);
    column->addSpacing(55); // the avatar's room
    column->addWidget(
        new CardText(user.nickname, 15, QFont::Bold, &ThemeHelper::textTheme, kNicknameWidth, body));

    auto* tagRow = new QHBoxLayout;
    tagRow->setContentsMargins(0, 2, 0, 0);
    tagRow->setSpacing(4);
    tagRow->addWidget(new CardText(
        user.nicknameCode, 12, QFont::Normal,
        [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.6); }, kCodeWidth, body));
    if (!m_badges.empty()) {
        tagRow->addSpacing(4); // 8 in all with the row's spacing
        for (const UserBadge& badge : m_badges)
            tagRow->addWidget(new BadgeTooltip(badge.toJson(), body));
    }
    tagRow->addStretch();
    column->addLayout(tagRow);

    if (!isEmptyIntroduction(user.introduction))
        addSection(column, user_texts::kIntroduction, new IntroductionView(user.introduction, body), body);
    if (m_activity) {
        const bool music = m_activity->processType == QLatin1String("music");
        addSection(column, music ? user_texts::kListening : user_texts::kPlaying,
                   new ActivityBox(*m_activity, body), body);
    }
    if (!m_roles.empty()) {
        const int room = qMax(kRoleBox, (width() > 0 ? width() : 280) - 32);
        addSection(column, user_texts::kRoles, rolesFlow(m_roles, room, body), body);
    }
    if (m_footer) {
        column->addWidget(m_footer);
        m_footer->show();
    }
    column->addStretch();
    outer->addLayout(column);

    auto* avatarFrame = new AvatarFrame(
        user.headPortrait, m_options.showOnlineState ? std::optional<bool>(user.isOnline) : std::nullopt);
    body->setAvatar(avatarFrame);

    if (m_options.showActions) {
        auto* actions = new QWidget;
        auto* row = new QHBoxLayout(actions);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(kActionsGap);
        QPointer<UserProfileCard> self(this);
        auto* chat = new ProfileHoverButton(AccountIcon::Chat, [self] {
            if (self)
                self->sendMessage();
        });
        auto* block = new ProfileHoverButton(AccountIcon::Block, [self] {
            if (self)
                self->blockUser();
        });
        const CustomTooltipOptions below{true, QPoint(0, 8)};
        row->addWidget(new CustomTooltip(chat, text(user_texts::kSendMessage), below));
        row->addWidget(new CustomTooltip(block, text(user_texts::kBlock), below));
        body->setActions(actions);
    }
    return body;
}

// ---- actions ---------------------------------------------------------------------------------

void UserProfileCard::sendMessage() {
    if (!m_user)
        return;
    fireAndForget(runSendMessage(*m_user), QStringLiteral("创建会话失败"));
}

QCoro::Task<> UserProfileCard::runSendMessage(User user) {
    FriendSessionApi sessions(api());
    std::optional<FriendSession> session;
    try {
        const QStringList ids{user.id};
        session = co_await sessions.createGroupSession(ids);
    } catch (const std::exception&) {
        co_return; // the API client has shown its toast
    }
    if (!session) {
        ToastManager::showError(text(user_texts::kNoSession));
        co_return;
    }
    if (auto* navigator = AppContext::current().find<Navigator>())
        navigator->go(QStringLiteral("/friend/session-item/") + apiPathSegment(session->id));
}

void UserProfileCard::blockUser() {
    if (!m_user)
        return;
    const User user = *m_user;
    if (m_options.popupController)
        m_options.popupController->hideOverlay();
    // The card may be gone with its popup; the dialog and its request do not need it.
    auto blacklist = std::make_shared<UserBlacklistApi>(api());
    QTimer::singleShot(m_blockDelay, qApp, [user, blacklist] {
        OverlayHost* host = OverlayHost::current();
        if (!host)
            return;
        ConfirmDialogOptions options;
        options.icon = QIcon(AccountIcons::pixmap(AccountIcon::Block, 24, ThemeHelper::errorColor(), 2.0));
        options.iconColor = ThemeHelper::errorColor();
        options.onConfirm = [user, blacklist]() -> QCoro::Task<> {
            co_await blacklist->addToBlacklist(user.id);
            ToastManager::showSuccess(text(user_texts::kBlocked));
        };
        showConfirmDialog(host, text(user_texts::kBlockTitle),
                          text(user_texts::kBlockQuestionStart) + user.nickname +
                              text(user_texts::kBlockQuestionEnd),
                          std::move(options));
    });
}

} // namespace orvo
