#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orvo {

// One draggable entry of a section. Its widget is made when its section shows its entries (a
// closed section makes none), and made again whenever the section is rebuilt.
struct DragListItem {
    QString key;                     // identifies the entry to its caller
    std::function<QWidget*()> build; // the entry's content
    bool canDrag = true;
};

} // namespace orvo
