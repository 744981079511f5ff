#pragma once

#include "widgets/form/tinted_icon.h"

#include <QFont>
#include <QStyledItemDelegate>

namespace orvo {

class MemberListModel;

// Paints the member panel's rows: section headers in their role's colour or gradient, member rows
// (avatar with online dot, name, what the member plays, the owner's star) and the end spinner.
class MemberListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 40; // 16 above, 12 px text, 8 below
    static constexpr int kRowHeight = 50;
    static constexpr int kSpinnerHeight = 36; // 20 and 8 of padding each side
    static constexpr int kPadding = 16;
    static constexpr int kAvatar = 32;
    static constexpr int kStar = 16;

    explicit MemberListDelegate(const MemberListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The owner star's box inside a member row's rectangle.
    static QRect starRect(const QRect& row);
    // The header title's paint: the theme's text colour for "#DEFAULT", the gradient brush for a
    // "gradient" colour, the secondary text colour without a colour, else the colour read from the
    // text (the text colour when unreadable).
    static QBrush headerBrush(const std::optional<QString>& roleColor, const QString& colorType);

private:
    void paintHeader(QPainter& p, const QRect& r, const QModelIndex& index) const;
    void paintMember(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const MemberListModel& m_model;
    QFont m_title;
    QFont m_count;
    QFont m_name;
    QFont m_process;
    mutable TintedIcon m_star;
};

} // namespace orvo
