#include "widgets/channel/channel_preview_card.h"

#include "theme/theme_helper.h"
#include "utils/preset_color.h"
#include "widgets/badge/badge_tooltip.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/rich_text/rich_text_viewer.h"
#include "widgets/user/remote_picture.h"
#include "widgets/user/user_colors.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr int kSide = 20;
constexpr qreal kAvatarTop = 70;
constexpr qreal kAvatar = 80;
constexpr qreal kRing = 4;
constexpr qreal kIcon = 72;

// The level chip: "Lv." and the level, white on the primary colour.
class LevelChip : public QLabel {
public:
    LevelChip(qint64 level, QWidget* parent)
        : QLabel(QStringLiteral("Lv.") + QString::number(level), parent) {
        QFont f = font();
        f.setPixelSize(12);
        f.setBold(true);
        setFont(f);
        setContentsMargins(6, 1, 6, 1);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawRoundedRect(rect(), 4, 4);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The banner without a picture of its own: a soft field in the primary colour with two circles.
void paintDefaultBanner(QPainter& p, const QRectF& box) {
    const QColor primary = ThemeHelper::primaryColor();
    p.fillRect(box, ThemeHelper::withOpacity(primary, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(primary, 0.25));
    p.drawEllipse(QPointF(box.right() - 40, box.top() + 30), 70, 70);
    p.setBrush(ThemeHelper::withOpacity(primary, 0.15));
    p.drawEllipse(QPointF(box.left() + box.width() * 0.45, box.bottom() + 10), 60, 60);
}

} // namespace

ChannelPreviewCard::ChannelPreviewCard(Content content, std::optional<int> width, int height,
                                       std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)), m_banner(new RemotePicture(this)),
      m_icon(new RemotePicture(this)) {
    setObjectName(QStringLiteral("ChannelPreviewCard"));
    if (width)
        setFixedSize(*width, height);
    else
        setFixedHeight(height);
    if (m_onTap)
        setCursor(Qt::PointingHandCursor);
    connect(m_banner, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    connect(m_icon, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    followTheme(this, [this] { updateBrushes(); });
    setContent(std::move(content));
}

ChannelPreviewCard::~ChannelPreviewCard() = default;

QString ChannelPreviewCard::avatarLetter(const QString& name) {
    return name.isEmpty() ? QStringLiteral("?") : ChannelTextIcon::fallbackText(name).toUpper();
}

void ChannelPreviewCard::setContent(Content content) {
    m_content = std::move(content);
    m_colors.clear();
    for (const QString& text : std::as_const(m_content.backgroundColors))
        if (const auto color = readPresetColor(text))
            m_colors.append(*color);
    const qreal dpr = devicePixelRatioF();
    if (m_content.background && !m_content.background->isEmpty())
        m_banner->load(*m_content.background, (QSizeF(qMax(width(), 268), kBannerHeight) * dpr).toSize());
    else
        m_banner->clear();
    if (m_content.icon && !m_content.icon->isEmpty())
        m_icon->load(*m_content.icon, (QSizeF(kIcon, kIcon) * dpr).toSize());
    else
        m_icon->clear();
    rebuild();
    updateBrushes();
    update();
}

void ChannelPreviewCard::rebuild() {
    delete m_column;
    m_introduction = nullptr;
    m_online = m_members = nullptr;

    m_column = new QWidget(this);
    m_column->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(kSide, kBannerHeight + 50, kSide, 16);
    column->setSpacing(0);

    // The preset's font colour is the one chosen to be read on its body: the name and the counts
    // take it too, so a dark preset stays readable in the light theme. Without one, the theme's.
    const std::optional<QColor> font = readPresetColor(m_content.fontColor);
    auto nameColor = [font] { return font ? *font : ThemeHelper::textColor(); };
    auto countColor = [font] {
        if (!font)
            return ThemeHelper::secondaryTextColor();
        QColor c = *font;
        c.setAlphaF(c.alphaF() * 0.75);
        return c;
    };
    auto* name = new ThemedLabel(m_content.name, nameColor, 16, m_column, QFont::Bold);
    name->setObjectName(QStringLiteral("cardName"));
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(name);
    column->addSpacing(8);

    if (!m_content.badges.isEmpty() || m_content.level) {
        column->addSpacing(8);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (const ChannelBadge& badge : std::as_const(m_content.badges))
            row->addWidget(new BadgeTooltip(badge.toJson(), m_column));
        if (!m_content.badges.isEmpty())
            row->addSpacing(4);
        if (m_content.level) {
            auto* chip = new LevelChip(*m_content.level, m_column);
            chip->setObjectName(QStringLiteral("levelChip"));
            chip->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(chip);
        }
        row->addStretch(1);
        column->addLayout(row);
    }

    if (m_content.introduction && !m_content.introduction->isEmpty()) {
        column->addSpacing(16);
        m_introduction = new RichTextViewer(m_column);
        m_introduction->setObjectName(QStringLiteral("cardIntroduction"));
        m_introduction->setMaximumViewHeight(60);
        // A card is no place for scroll bar arrows; a long introduction is cut at the box.
        m_introduction->setScrollBarShown(false);
        m_introduction->setTextColor(font);
        m_introduction->setDocumentText(*m_content.introduction);
        column->addWidget(m_introduction);
    }
    column->addStretch(1);

    if (m_content.onlineCount && m_content.memberCount) {
        column->addSpacing(12);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        auto* dot = new QWidget(m_column);
        dot->setFixedSize(12, 12);
        dot->setStyleSheet(QStringLiteral("background:%1;border-radius:6px;")
                               .arg(QColor::fromRgba(user_colors::kOnline).name()));
        row->addWidget(dot);
        m_online = new ThemedLabel(QString::number(*m_content.onlineCount) + channel_texts::kOnlineSuffix,
                                   countColor, 12, m_column);
        m_members = new ThemedLabel(QString::number(*m_content.memberCount) + channel_texts::kMemberSuffix,
                                    countColor, 12, m_column);
        row->addWidget(m_online);
        row->addStretch(1);
        row->addWidget(m_members);
        column->addLayout(row);
    }
    m_column->setGeometry(rect());
    m_column->show();
}

void ChannelPreviewCard::updateBrushes() {
    const QRectF body(0, kBannerHeight, width(), height() - kBannerHeight);
    if (m_colors.size() == 1) {
        m_bodyBrush = QBrush(m_colors.first());
    } else if (m_colors.size() > 1) {
        QLinearGradient gradient(body.topLeft(), body.bottomRight());
        for (qsizetype i = 0; i < m_colors.size(); ++i)
            gradient.setColorAt(qreal(i) / qreal(m_colors.size() - 1), m_colors[i]);
        m_bodyBrush = QBrush(gradient);
    } else {
        m_bodyBrush = QBrush();
    }
    update();
}

QRectF ChannelPreviewCard::avatarRect() const {
    return QRectF(kSide, kAvatarTop, kAvatar, kAvatar);
}

void ChannelPreviewCard::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_column)
        m_column->setGeometry(rect());
    updateBrushes();
}

void ChannelPreviewCard::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        m_onTap();
}

void ChannelPreviewCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(rect(), kRadius, kRadius);
    p.setClipPath(card);

    const QRectF banner(0, 0, width(), kBannerHeight);
    p.fillRect(banner, ThemeHelper::backgroundColor());
    if (m_banner->isReady())
        RemotePicture::paintCover(p, m_banner->image(), banner);
    else
        paintDefaultBanner(p, banner);

    const QRectF body(0, kBannerHeight, width(), height() - kBannerHeight);
    p.fillRect(body, ThemeHelper::cardColor());
    if (m_bodyBrush.style() != Qt::NoBrush)
        p.fillRect(body, m_bodyBrush);
    p.setClipping(false);

    // The avatar: a ring on the body's colours around an inner circle holding icon or letter.
    const QRectF outer = avatarRect();
    p.setPen(QPen(m_colors.isEmpty() ? ThemeHelper::dividerColor() : m_colors.first(), kRing));
    p.setBrush(m_bodyBrush.style() != Qt::NoBrush ? m_bodyBrush : QBrush(ThemeHelper::cardColor()));
    p.drawEllipse(outer.adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2));
    const QRectF inner(outer.center() - QPointF(kIcon / 2, kIcon / 2), QSizeF(kIcon, kIcon));
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::backgroundColor());
    p.drawEllipse(inner);
    if (m_icon->isReady()) {
        QPainterPath round;
        round.addEllipse(inner);
        p.save();
        p.setClipPath(round);
        RemotePicture::paintCover(p, m_icon->image(), inner);
        p.restore();
    } else {
        QFont f = font();
        f.setPixelSize(24);
        f.setBold(true);
        p.setFont(f);
        p.setPen(ThemeHelper::textColor());
        p.drawText(inner, Qt::AlignCenter, avatarLetter(m_content.name));
    }
}

} // namespace orvo
