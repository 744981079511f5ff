#include "pages/cloud_server/game_settings/setting_search_delegate.h"

#include "pages/cloud_server/game_settings/setting_search_model.h"
#include "theme/theme_helper.h"
#include "utils/highlight_pieces.h"
#include "widgets/menu/shell_icons.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kPadding = 12;
constexpr int kIconSize = 18;
constexpr int kGroupGap = 12;

QFont sized(QFont font, int pixels, bool bold = false) {
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Draws the pieces left to right on one line; the piece that crosses the right edge is cut
// with an ellipsis and the rest is left out.
void paintPieces(QPainter& p, const QRect& rect, const QList<HighlightPiece>& pieces, const QFont& font,
                 const QColor& color) {
    const QFont bold = sized(font, font.pixelSize(), true);
    const QColor primary = ThemeHelper::primaryColor();
    int x = rect.left();
    for (const HighlightPiece& piece : pieces) {
        const QFont& f = piece.matched ? bold : font;
        const QFontMetrics metrics(f);
        const int room = rect.right() - x;
        if (room <= 0)
            break;
        QString text = piece.text;
        int w = metrics.horizontalAdvance(text);
        const bool cut = w > room;
        if (cut) {
            text = metrics.elidedText(text, Qt::ElideRight, room);
            w = metrics.horizontalAdvance(text);
        }
        const QRect box(x, rect.top(), w, rect.height());
        if (piece.matched) {
            p.fillRect(box, ThemeHelper::withOpacity(primary, 0.1));
            p.setPen(primary);
        } else {
            p.setPen(color);
        }
        p.setFont(f);
        p.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, text);
        x += w;
        if (cut)
            break;
    }
}

} // namespace

SettingSearchDelegate::SettingSearchDelegate(const SettingSearchModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_icon(shellIcon(QStringLiteral("settings"))) {}

QSize SettingSearchDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const bool hasDesc = index.isValid() && !m_model.result(index.row()).desc.isEmpty();
    return {0, hasDesc ? kRowHeight : kRowHeightWithoutDesc};
}

void SettingSearchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_model.rowCount())
        return;
    const SettingSearchResult& result = m_model.result(index.row());
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    if (option.state & QStyle::State_MouseOver)
        p.fillRect(r, ThemeHelper::hoverColor());

    const int iconTop = r.top() + (r.height() - kIconSize) / 2;
    m_icon.paint(p, QRectF(r.left() + kPadding, iconTop, kIconSize, kIconSize),
                 ThemeHelper::secondaryTextColor());

    const QFont groupFont = sized(option.font, 11);
    const QFontMetrics groupMetrics(groupFont);
    const QString group = groupMetrics.elidedText(result.groupName, Qt::ElideRight, r.width() / 4);
    const int groupWidth = groupMetrics.horizontalAdvance(group);
    p.setFont(groupFont);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(r.right() - kPadding - groupWidth, r.top(), groupWidth, r.height()),
               Qt::AlignVCenter | Qt::AlignRight, group);

    const int left = r.left() + kPadding + kIconSize + 10;
    const int right = r.right() - kPadding - groupWidth - kGroupGap;
    const bool hasDesc = !result.desc.isEmpty();
    const QRect titleRect(left, r.top() + (hasDesc ? 8 : 0), right - left, hasDesc ? 18 : r.height());
    paintPieces(p, titleRect, highlightPieces(result.title.left(512), m_model.query()),
                sized(option.font, 13), ThemeHelper::textColor());
    if (hasDesc) {
        QString desc = result.desc.left(512); // one line never shows more
        desc.replace(u'\n', u' ');
        paintPieces(p, QRect(left, titleRect.bottom() + 4, right - left, 16),
                    highlightPieces(desc, m_model.query()), sized(option.font, 11),
                    ThemeHelper::secondaryTextColor());
    }
    p.restore();
}

} // namespace orvo
