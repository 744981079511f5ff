#pragma once

#include <QMargins>
#include <initializer_list>
#include <utility>

class QWidget;

namespace orvo {

// A view of a few widgets one below the other, each centred across the view and after its own
// space (the second of each pair), the whole column centred in the view's height inside
// `margins`: the loading, failure and empty views of the game centre.
QWidget* centredColumn(std::initializer_list<std::pair<QWidget*, int>> items, const QMargins& margins = {});

} // namespace orvo
