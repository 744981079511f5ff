#pragma once

#include "widgets/form/tinted_icon.h"

#include <QPersistentModelIndex>
#include <QSize>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QVariantAnimation;

namespace orvo {

class GameListModel;

// Paints one game card of the game picker: the cover (from the shared image cache, the view
// repainting as pictures arrive or fail) over the title in one line. The hovered card's cover
// grows to 1.05 times over 200 ms; only that card repaints while it grows.
class GameCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GameCardDelegate(QAbstractItemView* view, const GameListModel* games);

    // The card's size, which the picker's columns decide.
    void setCardSize(QSize size) { m_card = size; }
    QSize cardSize() const { return m_card; }
    // The card under the pointer (invalid for none).
    void setHovered(const QModelIndex& index);
    QModelIndex hovered() const { return m_hovered; }
    qreal hoverScale() const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The cover's box inside a card at `card`.
    static QRectF coverRect(const QRectF& card);

private:
    QAbstractItemView* m_view;
    const GameListModel* m_games;
    QSize m_card{150, 230};
    QPersistentModelIndex m_hovered;
    QVariantAnimation* m_zoom;
    mutable TintedIcon m_broken;
};

} // namespace orvo
