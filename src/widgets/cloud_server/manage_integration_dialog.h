#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QRect>
#include <QSize>

namespace orvo {

class DataTableWidget;

// The user's own integration packages: a box of 90 % of the window's width and 80 % of its
// height, following its size, with a header and close cross over a paged table whose empty view
// invites the first upload. A click outside closes it. The table's columns and rows come with the
// package list; until then it has none.
class ManageIntegrationDialog : public DialogCard {
    Q_OBJECT
public:
    explicit ManageIntegrationDialog(QWidget* parent = nullptr);

    DataTableWidget* table() const { return m_table; }
    // The box inside the window's area.
    static QRect placeIn(const QRect& area, const QSize& hint);

    // Opens the dialog over `context`'s window and completes when it has closed.
    static QCoro::Task<> show(QWidget* context);

private:
    DataTableWidget* m_table;
};

} // namespace orvo
