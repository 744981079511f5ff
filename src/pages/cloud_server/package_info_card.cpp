#include "pages/cloud_server/package_info_card.h"

#include "api/cloud_server/cloud_server_integration_like_api.h"
#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/guard.h"
#include "models/cloud_server/cloud_server_colors.h"
#include "pages/cloud_server/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/link_opener.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/cover_picture.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/user/user_avatar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QVariantAnimation>

namespace orvo {

namespace t = cloud_server_page_texts;
namespace c = cloud_server_colors;

namespace {

constexpr int kBanner = 166;
constexpr int kPad = 20;
constexpr int kStatsGap = 16;
constexpr int kStatsHeight = 110;
constexpr int kAvatar = 84;
constexpr int kAvatarRise = 48;
constexpr int kSpinnerRoom = 20;
constexpr int kBelow = 24; // room between the card and the form below it
constexpr qreal kRadius = 8;
const QColor kAmber(0xFF, 0xC1, 0x07);
const QColor kRed(0xF4, 0x43, 0x36);

QFont pixelFont(int size, QFont::Weight weight = QFont::Normal, bool underline = false) {
    QFont f;
    f.setPixelSize(size);
    f.setWeight(weight);
    f.setUnderline(underline);
    return f;
}

// The count after the user's taps: the total moved by one when the flag differs from the vote
// the package was loaded with.
qint64 shownCount(qint64 total, bool flag, bool loaded) {
    if (flag && !loaded)
        return total + 1;
    if (!flag && loaded)
        return total - 1;
    return total;
}

// The client is used before the first suspension only, so the card may go while the vote is on
// its way.
QCoro::Task<> sendVote(CloudServerIntegrationLikeApi* api, bool like, QString serverId) {
    if (like) {
        QCoro::Task<> call = api->doLike(serverId);
        co_await std::move(call);
    } else {
        QCoro::Task<> call = api->doStep(serverId);
        co_await std::move(call);
    }
}

} // namespace

struct VoteControl::Icons {
    TintedIcon outline;
    TintedIcon filled;
};

VoteControl::VoteControl(const QString& title, const QString& icon, QColor color, std::function<void()> onTap,
                         QWidget* parent)
    : QWidget(parent), m_title(title),
      m_icons(std::make_unique<Icons>(Icons{TintedIcon(cloudServerIcon(icon)),
                                            TintedIcon(cloudServerIcon(icon + QStringLiteral("_filled")))})),
      m_color(color), m_onTap(std::move(onTap)), m_grow(new QVariantAnimation(this)) {
    setCursor(Qt::PointingHandCursor);
    m_grow->setDuration(200);
    m_grow->setStartValue(1.0);
    m_grow->setEndValue(1.2);
    connect(m_grow, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

VoteControl::~VoteControl() = default;

void VoteControl::setState(bool set, qint64 count) {
    m_set = set;
    m_count = count;
    update();
}

qreal VoteControl::scale() const {
    return m_grow->state() == QAbstractAnimation::Running || m_hovered ? m_grow->currentValue().toReal()
                                                                       : 1.0;
}

QSize VoteControl::sizeHint() const {
    return QSize(96, 20 + 8 + 34);
}

void VoteControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(pixelFont(14, QFont::Medium));
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(0, 0, width(), 20), Qt::AlignHCenter | Qt::AlignVCenter, m_title);

    const QString count = QString::number(m_count);
    const QFont countFont = pixelFont(21, QFont::Medium);
    const qreal countWidth = QFontMetricsF(countFont).horizontalAdvance(count);
    const qreal rowWidth = 28 + 8 + countWidth;
    const qreal left = (width() - rowWidth) / 2;
    const qreal middle = 28 + 17;
    const qreal size = 28 * scale();
    const QRectF icon(left + 14 - size / 2, middle - size / 2, size, size);
    QColor tint = ThemeHelper::secondaryTextColor();
    if (m_set)
        tint = m_color;
    else if (m_hovered)
        tint = ThemeHelper::withOpacity(m_color, 0.7);
    (m_set ? m_icons->filled : m_icons->outline).paint(p, icon, tint);
    p.setFont(countFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRectF(left + 36, middle - 17, countWidth + 2, 34), Qt::AlignLeft | Qt::AlignVCenter, count);
}

void VoteControl::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    m_hovered = true;
    m_grow->setDirection(QAbstractAnimation::Forward);
    m_grow->start();
}

void VoteControl::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    m_hovered = false;
    m_grow->setDirection(QAbstractAnimation::Backward);
    m_grow->start();
}

void VoteControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

PackageInfoCard::PackageInfoCard(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId),
      m_servers(std::make_unique<ServersApi>(AppContext::current().get<ApiService>())),
      m_likes(std::make_unique<CloudServerIntegrationLikeApi>(AppContext::current().get<ApiService>())),
      m_spinner(new Spinner(24, 2, this)), m_picture(new CoverPicture(this)),
      m_avatar(new UserAvatar(QString(), kAvatar, std::nullopt, {}, QStringLiteral("person"), this)),
      m_like(new VoteControl(
          t::kLikeIt, QStringLiteral("thumb_up"), kAmber, [this] { _handleLike(); }, this)),
      m_dislike(new VoteControl(
          t::kDislikeIt, QStringLiteral("thumb_down"), kRed, [this] { _handleDislike(); }, this)) {
    setObjectName(QStringLiteral("PackageInfoCard"));
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followTheme(this);
    applyState();
    fireAndForget(_fetchPackageInfo(), QStringLiteral("获取整合包信息失败"));
}

PackageInfoCard::~PackageInfoCard() = default;

QCoro::Task<> PackageInfoCard::_fetchPackageInfo() {
    Guard<PackageInfoCard> guard(this);
    m_loading = true;
    try {
        QCoro::Task<IntegrationPackage> call = m_servers->getIntegrationPackage(m_serverId);
        IntegrationPackage package = co_await std::move(call);
        if (!guard)
            co_return;
        m_package = std::move(package);
        m_liked = m_package->myLikeRecord.isLike;
        m_disliked = m_package->myLikeRecord.isStep;
    } catch (const std::exception&) {
        // The API client has shown the failure; the card shows nothing.
        if (!guard)
            co_return;
    }
    m_loading = false;
    applyState();
}

bool PackageInfoCard::showsPackage() const {
    return !m_loading && m_package && m_package->cloudServerIntegration;
}

qint64 PackageInfoCard::likeCount() const {
    if (!m_package || !m_package->cloudServerIntegration)
        return 0;
    return shownCount(m_package->cloudServerIntegration->like, m_liked, m_package->myLikeRecord.isLike);
}

qint64 PackageInfoCard::dislikeCount() const {
    if (!m_package || !m_package->cloudServerIntegration)
        return 0;
    return shownCount(m_package->cloudServerIntegration->step, m_disliked, m_package->myLikeRecord.isStep);
}

QString PackageInfoCard::introductionLine() const {
    if (!m_package || !m_package->cloudServerIntegration)
        return {};
    const QString& text = m_package->cloudServerIntegration->introduction;
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
    return end < 0 ? text : text.left(end);
}

void PackageInfoCard::_handleLike() {
    if (m_liked) {
        m_liked = false;
    } else {
        m_liked = true;
        m_disliked = false;
    }
    applyState();
    fireAndForget(sendVote(m_likes.get(), true, m_serverId), t::kVoteFailed);
}

void PackageInfoCard::_handleDislike() {
    if (m_disliked) {
        m_disliked = false;
    } else {
        m_disliked = true;
        m_liked = false;
    }
    applyState();
    fireAndForget(sendVote(m_likes.get(), false, m_serverId), t::kVoteFailed);
}

void PackageInfoCard::_launchClientUrl(const QString& address) {
    // Another user's text: only an http or https address with a host is opened.
    if (!address.isEmpty())
        LinkOpener::instance().open(address);
}

void PackageInfoCard::applyState() {
    const bool shown = showsPackage();
    m_spinner->setVisible(m_loading);
    m_avatar->setVisible(shown);
    m_like->setVisible(shown);
    m_dislike->setVisible(shown);
    if (shown) {
        const CloudServerIntegration& integration = *m_package->cloudServerIntegration;
        m_picture->setAddress(m_package->image);
        m_avatar->setImageUrl(integration.headPortrait);
        m_like->setState(m_liked, likeCount());
        m_dislike->setState(m_disliked, dislikeCount());
    }
    setFixedHeight(sizeHint().height());
    placeChildren();
    update();
}

QSize PackageInfoCard::sizeHint() const {
    if (m_loading)
        return QSize(200, 24 + 2 * kSpinnerRoom);
    if (!showsPackage())
        return QSize(0, 0);
    return QSize(600, kBanner + kStatsGap + kStatsHeight + kBelow);
}

QRectF PackageInfoCard::bannerRect() const {
    return QRectF(0, 0, width(), kBanner);
}

QRectF PackageInfoCard::statsRect() const {
    return QRectF(0, kBanner + kStatsGap, width(), kStatsHeight);
}

QRect PackageInfoCard::clientLinkRect() const {
    const QFontMetrics metrics(pixelFont(14, QFont::Normal, true));
    return QRect(kPad, 100, metrics.horizontalAdvance(t::kDownloadClient), metrics.height());
}

void PackageInfoCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeChildren();
}

void PackageInfoCard::placeChildren() {
    m_spinner->move((width() - m_spinner->width()) / 2, kSpinnerRoom);
    m_picture->setBoxSize(bannerRect().size().toSize());
    const QRectF stats = statsRect();
    m_avatar->move((width() - kAvatar) / 2, int(stats.top()) - kAvatarRise);
    const QSize vote = m_like->sizeHint();
    const int voteTop = int(stats.center().y()) - vote.height() / 2;
    m_like->setGeometry(kPad, voteTop, vote.width(), vote.height());
    m_dislike->setGeometry(kPad + vote.width() + 25, voteTop, vote.width(), vote.height());
}

void PackageInfoCard::paintEvent(QPaintEvent*) {
    if (!showsPackage())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const CloudServerIntegration& integration = *m_package->cloudServerIntegration;
    paintBanner(p, integration);
    paintStats(p, integration);
}

void PackageInfoCard::paintBanner(QPainter& p, const CloudServerIntegration& integration) {
    const QRectF banner = bannerRect();
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(banner, kRadius, kRadius);
    shape.addRect(banner.adjusted(0, kRadius, 0, 0));
    p.save();
    p.setClipPath(shape.simplified());
    if (!m_picture->paint(p, banner))
        p.fillRect(banner, ThemeHelper::cardColor());
    p.fillRect(banner, QColor(0, 0, 0, 128));
    p.restore();

    // "当前使用: " and the name, the verdict badge at the right end.
    const bool tested = integration.isTest == QLatin1String("true");
    const QString verdict = tested ? t::kPackageTested : t::kPackageUntested;
    const QColor verdictColor = c::color(tested ? c::kTestedGreen : c::kUntestedRed);
    const QFont badgeFont = pixelFont(12, QFont::Medium);
    const qreal badgeWidth = QFontMetricsF(badgeFont).horizontalAdvance(verdict) + 5 + 20;
    const QRectF badge(banner.right() - kPad - badgeWidth, kPad, badgeWidth, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(c::color(c::kBadgeBoxDark));
    p.drawRoundedRect(badge, 4, 4);
    p.fillRect(QRectF(badge.left(), badge.top(), 5, badge.height()), verdictColor);
    p.setFont(badgeFont);
    p.setPen(verdictColor);
    p.drawText(badge.adjusted(5 + 10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, verdict);

    const QFont titleFont = pixelFont(16, QFont::Bold);
    p.setFont(titleFont);
    const QFontMetricsF metrics(titleFont);
    const qreal prefix = metrics.horizontalAdvance(t::kCurrentlyUsing);
    const QRectF line(kPad, kPad, badge.left() - 12 - kPad, 24);
    p.setPen(Qt::white);
    p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, t::kCurrentlyUsing);
    p.setPen(ThemeHelper::primaryColor());
    p.drawText(line.adjusted(prefix, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(integration.integrationName, Qt::ElideRight, line.width() - prefix));

    // The introduction's first line: at most two lines of 18 px, cut with an ellipsis.
    const QFont introFont = pixelFont(12);
    p.setFont(introFont);
    p.setPen(Qt::white);
    const QFontMetricsF introMetrics(introFont);
    const qreal introWidth = banner.width() - 2 * kPad;
    QString intro = introductionLine();
    QString first = intro;
    QString second;
    if (introMetrics.horizontalAdvance(intro) > introWidth) {
        qsizetype fit = 0;
        while (fit < intro.size() && introMetrics.horizontalAdvance(intro.left(fit + 1)) <= introWidth)
            ++fit;
        first = intro.left(fit);
        second = introMetrics.elidedText(intro.mid(fit), Qt::ElideRight, introWidth);
    }
    p.drawText(QRectF(kPad, 54, introWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, first);
    if (!second.isEmpty())
        p.drawText(QRectF(kPad, 72, introWidth, 18), Qt::AlignLeft | Qt::AlignVCenter, second);

    p.setFont(pixelFont(14, QFont::Normal, true));
    p.setPen(ThemeHelper::primaryColor());
    p.drawText(clientLinkRect(), Qt::AlignLeft | Qt::AlignVCenter, t::kDownloadClient);
}

void PackageInfoCard::paintStats(QPainter& p, const CloudServerIntegration& integration) {
    const QRectF stats = statsRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 18));
    p.drawRoundedRect(stats.translated(0, 2), kRadius, kRadius);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(stats, kRadius, kRadius);

    const QRect like = m_like->geometry();
    const QColor divider = ThemeHelper::dividerColor();
    p.fillRect(QRectF(like.right() + 12, like.top() + 8, 1, like.height() - 16), divider);

    // The right group: core and version, each title over its value.
    const QFont titleFont = pixelFont(14, QFont::Medium);
    const QFont valueFont = pixelFont(21, QFont::Medium);
    const qreal column = 110;
    const qreal right = stats.right() - kPad;
    const qreal top = like.top();
    const auto item = [&](qreal left, const QString& title, const QString& value) {
        p.setFont(titleFont);
        p.setPen(ThemeHelper::textColor());
        p.drawText(QRectF(left, top, column, 20), Qt::AlignHCenter | Qt::AlignVCenter, title);
        p.setFont(valueFont);
        p.drawText(QRectF(left, top + 28, column, 34), Qt::AlignHCenter | Qt::AlignVCenter,
                   QFontMetricsF(valueFont).elidedText(value, Qt::ElideRight, column));
    };
    item(right - 2 * column - 25, t::kCoreTitle, integration.core);
    p.fillRect(QRectF(right - column - 12.5, top + 8, 1, like.height() - 16), divider);
    item(right - column, t::kVersionTitle, integration.gameVersion);

    // The author's tag under the avatar.
    p.setFont(pixelFont(20, QFont::Medium));
    p.setPen(ThemeHelper::textColor());
    const QRectF tag(stats.center().x() - 120, stats.top() - kAvatarRise + kAvatar + 2, 240, 28);
    p.drawText(tag, Qt::AlignHCenter | Qt::AlignVCenter,
               QFontMetricsF(p.font()).elidedText(integration.nicknameCode, Qt::ElideRight, tag.width()));
}

void PackageInfoCard::mouseMoveEvent(QMouseEvent* event) {
    const bool overLink = showsPackage() && clientLinkRect().contains(event->position().toPoint());
    setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void PackageInfoCard::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && showsPackage() &&
        clientLinkRect().contains(event->position().toPoint()))
        _launchClientUrl(m_package->cloudServerIntegration->clientUrl);
    QWidget::mouseReleaseEvent(event);
}

} // namespace orvo
