#include "widgets/channel/channel_invite_card.h"

#include "theme/theme_helper.h"
#include "widgets/channel/channel_invite_dialog_texts.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/soft_shadow.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace t = channel_invite_texts;

namespace {

const SoftShadow kShadow{QColor(0, 0, 0, 24), 12, QPointF(0, 4), 0};

// A rounded box in a theme colour, drawn at painting time.
class RoundedFill : public QWidget {
public:
    RoundedFill(qreal radius, QColor (*color)(), QWidget* parent)
        : QWidget(parent), m_radius(radius), m_color(color) {
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color());
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }

private:
    qreal m_radius;
    QColor (*m_color)();
};

QColor onlineDot() {
    return UserAvatar::onlineDotColor(true);
}

ThemedLabel* secondary(const QString& text, QWidget* parent) {
    return new ThemedLabel(
        text, [] { return ThemeHelper::secondaryTextColor(); }, 14, parent);
}

} // namespace

ChannelInviteCard::ChannelInviteCard(const QString& nickname, const QString& headPortrait,
                                     const QString& channelName, const QString& channelIcon,
                                     qint64 channelOnlineNum, qint64 channelNum, QWidget* actions,
                                     QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("channelInviteCard"));
    setMaximumWidth(kMaxWidth + softShadowMargins(kShadow).left() + softShadowMargins(kShadow).right());
    followTheme(this);
    auto text = [] { return ThemeHelper::textColor(); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(softShadowMargins(kShadow));
    column->setSpacing(0);
    column->addSpacing(48);
    column->addWidget(new UserAvatar(headPortrait, 88, std::nullopt, {}, QStringLiteral("person"), this), 0,
                      Qt::AlignHCenter);
    column->addSpacing(16);
    m_inviter = new ThemedLabel(nickname + t::invitesYou, text, 14, this, QFont::Bold);
    m_inviter->setObjectName(QStringLiteral("inviter"));
    m_inviter->setAlignment(Qt::AlignCenter);
    m_inviter->setWordWrap(true);
    column->addWidget(m_inviter);
    column->addSpacing(32);

    auto* box = new RoundedFill(12, &ThemeHelper::backgroundColor, this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(16);
    row->addWidget(new ChannelTextIcon(channelName, 64, channelIcon, false, box), 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(8);
    m_channelName = new ThemedLabel(channelName, text, 20, box, QFont::Bold);
    m_channelName->setObjectName(QStringLiteral("channelName"));
    names->addWidget(m_channelName);
    auto* counts = new QHBoxLayout;
    counts->setSpacing(0);
    auto* dot = new RoundedFill(4, &onlineDot, box);
    dot->setFixedSize(8, 8);
    counts->addWidget(dot, 0, Qt::AlignVCenter);
    counts->addSpacing(6);
    m_online = secondary(QString::number(channelOnlineNum) + t::online, box);
    m_online->setObjectName(QStringLiteral("online"));
    counts->addWidget(m_online);
    counts->addSpacing(12);
    m_members = secondary(QString::number(channelNum) + t::members, box);
    m_members->setObjectName(QStringLiteral("members"));
    counts->addWidget(m_members);
    counts->addStretch(1);
    names->addLayout(counts);
    row->addLayout(names, 1);
    auto* boxRow = new QHBoxLayout;
    boxRow->setContentsMargins(32, 0, 32, 0);
    boxRow->addWidget(box);
    column->addLayout(boxRow);

    column->addSpacing(32);
    if (actions) {
        actions->setParent(this);
        column->addWidget(actions);
    }
    column->addSpacing(32);
}

void ChannelInviteCard::paintFrame(QPainter& p, const QRectF& outer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = outer.marginsRemoved(QMarginsF(frameMargins()));
    paintSoftShadow(p, box, 8, kShadow);
    p.setPen(QPen(ThemeHelper::borderColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    p.restore();
}

QMargins ChannelInviteCard::frameMargins() {
    return softShadowMargins(kShadow);
}

void ChannelInviteCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintFrame(p, QRectF(rect()));
}

} // namespace orvo
