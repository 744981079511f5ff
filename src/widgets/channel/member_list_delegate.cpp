#include "widgets/channel/member_list_delegate.h"

#include "theme/color_text.h"
#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/channel/member_list_model.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kTextGap = 12;
constexpr int kCountGap = 4;
constexpr int kSpinner = 20;

} // namespace

MemberListDelegate::MemberListDelegate(const MemberListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_title(pixelFont(12, QFont::Medium)),
      m_count(pixelFont(12, QFont::Normal)), m_name(pixelFont(14, QFont::Normal)),
      m_process(pixelFont(12, QFont::Normal)), m_star(shellIcon(QStringLiteral("star"))) {}

QSize MemberListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    switch (m_model.row(index.row()).kind) {
    case MemberListRow::Kind::Header:
        return QSize(option.rect.width(), kHeaderHeight);
    case MemberListRow::Kind::Member:
        return QSize(option.rect.width(), kRowHeight);
    case MemberListRow::Kind::Spinner:
        break;
    }
    return QSize(option.rect.width(), kSpinnerHeight);
}

QRect MemberListDelegate::starRect(const QRect& row) {
    return QRect(row.right() - kPadding - kStar + 1, row.top() + (row.height() - kStar) / 2, kStar, kStar);
}

QBrush MemberListDelegate::headerBrush(const std::optional<QString>& roleColor, const QString& colorType) {
    if (roleColor == QStringLiteral("#DEFAULT"))
        return ThemeHelper::textColor();
    if (colorType == QLatin1String("gradient") && roleColor)
        return ColorText::createGradientTextStyle(*roleColor);
    if (!roleColor)
        return ThemeHelper::secondaryTextColor();
    return ColorText::hexToColor(*roleColor).value_or(ThemeHelper::textColor());
}

void MemberListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (m_model.row(index.row()).kind) {
    case MemberListRow::Kind::Header:
        paintHeader(p, option.rect, index);
        break;
    case MemberListRow::Kind::Member:
        paintMember(p, option, index);
        break;
    case MemberListRow::Kind::Spinner: {
        const QRect& r = option.rect;
        Spinner::paintFrame(p, QRectF(r.center().x() - kSpinner / 2.0, r.top() + 8, kSpinner, kSpinner),
                            ThemeHelper::primaryColor(), 2, Spinner::sharedPhase());
        break;
    }
    }
    p.restore();
}

void MemberListDelegate::paintHeader(QPainter& p, const QRect& r, const QModelIndex& index) const {
    const MemberListRow& row = m_model.row(index.row());
    const QFontMetrics titleMetrics(m_title);
    const QString count = QStringLiteral("(%1)").arg(row.count);
    const int countWidth = QFontMetrics(m_count).horizontalAdvance(count);
    const int room = r.width() - 2 * kPadding - kCountGap - countWidth;
    const QString title = titleMetrics.elidedText(row.title, Qt::ElideRight, qMax(0, room));
    const int baseline = r.top() + kPadding + titleMetrics.ascent();
    const QPoint origin(r.left() + kPadding, baseline);

    // The gradient brush spans a box from the text's start, so the painter moves there.
    p.save();
    p.translate(origin.x(), r.top() + kPadding);
    p.setPen(QPen(headerBrush(row.roleColor, row.colorType), 1));
    p.setFont(m_title);
    p.drawText(QPoint(0, titleMetrics.ascent()), title);
    const int titleWidth = titleMetrics.horizontalAdvance(title);
    p.setFont(m_count);
    p.drawText(QPoint(titleWidth + kCountGap, titleMetrics.ascent()), count);
    p.restore();
}

void MemberListDelegate::paintMember(QPainter& p, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const QRect& r = option.rect;
    const ChannelUser& member = m_model.member(m_model.row(index.row()));
    if (option.state & QStyle::State_MouseOver)
        p.fillRect(r, ThemeHelper::hoverColor());

    const QRectF avatar(r.left() + kPadding, r.top() + (r.height() - kAvatar) / 2.0, kAvatar, kAvatar);
    UserAvatar::paint(p, avatar, member.user.headPortrait, member.online);

    const int left = r.left() + kPadding + kAvatar + kTextGap;
    const int right = member.isCreate ? starRect(r).left() - 4 : r.right() - kPadding;
    const int width = qMax(0, right - left);
    const QFontMetrics nameMetrics(m_name);
    const QString process = member.channelUserProcess.value_or(QString());
    const bool hasProcess = !process.isEmpty();
    const QFontMetrics processMetrics(m_process);
    const int block = nameMetrics.height() + (hasProcess ? 2 + processMetrics.height() : 0);
    int y = r.top() + (r.height() - block) / 2;

    p.setFont(m_name);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(left, y, width, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameMetrics.elidedText(member.user.nickname.value_or(QString()), Qt::ElideRight, width));
    if (hasProcess) {
        y += nameMetrics.height() + 2;
        p.setFont(m_process);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(QRect(left, y, width, processMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   processMetrics.elidedText(process, Qt::ElideRight, width));
    }
    if (member.isCreate)
        m_star.paint(p, starRect(r), ThemeHelper::primaryColor());
}

} // namespace orvo
