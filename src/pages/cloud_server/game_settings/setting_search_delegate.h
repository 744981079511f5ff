#pragma once

#include "widgets/form/tinted_icon.h"

#include <QStyledItemDelegate>

namespace orvo {

class SettingSearchModel;

// A row of the game settings search: a settings icon, the title and the one-line description
// with the query highlighted, and the group's name at the right. Every text is painted as plain
// text, piece by piece.
class SettingSearchDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SettingSearchDelegate(const SettingSearchModel& model, QObject* parent = nullptr);

    static constexpr int kRowHeight = 52;
    static constexpr int kRowHeightWithoutDesc = 36;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const SettingSearchModel& m_model;
    mutable TintedIcon m_icon;
};

} // namespace orvo
