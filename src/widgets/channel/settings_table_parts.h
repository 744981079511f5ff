#pragma once

#include "utils/paged_loader.h"
#include "widgets/table/table_cell.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QHBoxLayout;
class QPainter;
class QRect;
class QTimer;
class QWidget;

namespace orvo {

class DropdownField;
class SearchField;

// The pieces the server settings' table pages share: the filter row, the search rule, the "more"
// cell and the painted user cell.
namespace settings_table {

inline constexpr int kPageSize = 20;
inline constexpr int kEndMargin = 200;
inline constexpr int kAvatarSize = 40;
inline constexpr int kMenuWidth = 180;
inline constexpr int kSearchDelayMs = 500;

// Whether a search that fired reloads the list: always for a search text, and for an empty one
// only when there are rows to clear the filter from.
bool searchReloads(const QString& text, bool listEmpty);

// The search of a table page: each change of the field's text (not of its caret or selection)
// restarts the single-shot `timer` of 500 ms; when it fires, `reload` runs as searchReloads says.
void debounceSearch(QTimer& timer, SearchField* field, std::function<bool()> listEmpty,
                    std::function<void()> reload);

// Empties the list and loads page 1 again; an answer to an earlier load is dropped.
template <class T> void resetAndReload(PagedLoader<T>& loader) {
    loader.editItems([](QList<T>& items) { items.clear(); });
    loader.reload();
}

// "label: [dropdown]  label: [search]" above a table.
QHBoxLayout* filterRow(const QString& filterLabel, DropdownField* filter, const QString& searchLabel,
                       SearchField* search);

// The "more" icon of a row, with the tooltip "更多操作"; `onClick` opens the row's menu.
TableCell moreCell(std::function<void()> onClick);

// The avatar of a user (with its status dot when `online` is given) and lines beside it: the name,
// then smaller and paler lines, the first of them after `firstLineIcon` when one is given. Texts
// are drawn as plain text, cut with an ellipsis.
void paintUserCell(QPainter& painter, const QRect& rect, const QString& headPortrait,
                   std::optional<bool> online, const QString& name, const QStringList& paleLines,
                   const QIcon& firstLineIcon = {});

} // namespace settings_table

} // namespace orvo
