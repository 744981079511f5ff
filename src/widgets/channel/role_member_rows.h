#pragma once

#include "widgets/channel/role_member_choice.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace orvo {

// The rows of the role and member picker: the header "角色" over one row per role, the header
// "成员" over one row per member (a header only when its list is not empty), and a spinner row
// at the end while a further page loads.
class RoleMemberRows : public QAbstractListModel {
    Q_OBJECT
public:
    struct Row {
        enum class Kind { Header, Role, Member, Spinner };
        Kind kind;
        QString title;     // of a header
        qsizetype item{0}; // of a role or member row: its place in the choices
        bool operator==(const Row&) const = default;
    };

    explicit RoleMemberRows(QObject* parent = nullptr);

    // The choices of the list (roles first, then members). A `restart` (a new first page) rebuilds
    // every row; otherwise the rows that stay keep their place and new ones are added after them,
    // so the view stays where it is.
    void setChoices(QList<RoleMemberChoice> choices, bool loadingMore, bool restart);

    const Row& row(int index) const { return m_rows[index]; }
    const QList<Row>& rows() const { return m_rows; }
    // The choice of a role or member row, or null.
    const RoleMemberChoice* choice(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<Row> buildRows(bool loadingMore) const;

    QList<RoleMemberChoice> m_choices;
    QList<Row> m_rows;
};

} // namespace orvo
