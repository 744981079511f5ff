#include "widgets/channel/settings_table_parts.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/channel/member_invite_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/friend/search_field.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/user/user_avatar.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QRect>
#include <QTimer>

namespace orvo::settings_table {

namespace {

constexpr int kTextGap = 12;
constexpr int kNamePixels = 14;
constexpr int kPalePixels = 12;
constexpr int kLineGap = 2;
constexpr int kFilterWidth = 200;
constexpr int kSearchWidth = 240;

ThemedLabel* filterLabel(const QString& text) {
    return new ThemedLabel(
        text, [] { return ThemeHelper::textColor(); }, 14);
}

} // namespace

bool searchReloads(const QString& text, bool listEmpty) {
    return !text.trimmed().isEmpty() || !listEmpty;
}

void debounceSearch(QTimer& timer, SearchField* field, std::function<bool()> listEmpty,
                    std::function<void()> reload) {
    timer.setSingleShot(true);
    timer.setInterval(kSearchDelayMs);
    QObject::connect(&timer, &QTimer::timeout, field, [field, listEmpty, reload] {
        if (searchReloads(field->text(), listEmpty()))
            reload();
    });
    QObject::connect(field, &SearchField::textChanged, &timer, qOverload<>(&QTimer::start));
}

QHBoxLayout* filterRow(const QString& filterText, DropdownField* filter, const QString& searchText,
                       SearchField* search) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(filterLabel(filterText));
    filter->setFixedWidth(kFilterWidth);
    row->addWidget(filter);
    row->addSpacing(12);
    row->addWidget(filterLabel(searchText));
    search->setFixedWidth(kSearchWidth);
    row->addWidget(search);
    row->addStretch(1);
    return row;
}

TableCell moreCell(std::function<void()> onClick) {
    TableCell cell;
    cell.fixedWidth = 40;
    cell.icon = shellIcon(QStringLiteral("more_horiz"));
    cell.iconSize = 20;
    cell.alignment = Qt::AlignRight | Qt::AlignVCenter;
    cell.tooltip = member_invite_texts::kMoreActions;
    cell.onClick = std::move(onClick);
    return cell;
}

void paintUserCell(QPainter& p, const QRect& rect, const QString& headPortrait, std::optional<bool> online,
                   const QString& name, const QStringList& paleLines, const QIcon& firstLineIcon) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF avatar(rect.left(), rect.center().y() - kAvatarSize / 2.0 + 0.5, kAvatarSize, kAvatarSize);
    UserAvatar::paint(p, avatar, headPortrait, online);

    const QFont nameFont = pixelFont(kNamePixels, QFont::Medium);
    const QFont paleFont = pixelFont(kPalePixels, QFont::Normal);
    const int nameHeight = QFontMetrics(nameFont).height();
    const int paleHeight = QFontMetrics(paleFont).height();
    const int total = nameHeight + int(paleLines.size()) * (paleHeight + kLineGap);
    const int left = rect.left() + kAvatarSize + kTextGap;
    const int width = std::max(0, rect.right() - left);
    int top = rect.center().y() - total / 2 + 1;

    p.setFont(nameFont);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(left, top, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(name, Qt::ElideRight, width));
    top += nameHeight + kLineGap;
    p.setFont(paleFont);
    p.setPen(ThemeHelper::secondaryTextColor());
    for (qsizetype i = 0; i < paleLines.size(); ++i) {
        int x = left;
        if (i == 0 && !firstLineIcon.isNull()) {
            TintedIcon icon(firstLineIcon);
            icon.paint(p, QRectF(x, top + (paleHeight - kPalePixels) / 2.0, kPalePixels, kPalePixels),
                       ThemeHelper::secondaryTextColor());
            x += kPalePixels + 4;
        }
        const int room = std::max(0, left + width - x);
        p.drawText(QRect(x, top, room, paleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(paleFont).elidedText(paleLines[i], Qt::ElideRight, room));
        top += paleHeight + kLineGap;
    }
}

} // namespace orvo::settings_table
