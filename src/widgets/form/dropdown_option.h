#pragma once

#include <QList>
#include <QString>

namespace orvo {

// One entry of a drop-down: the text shown and the value reported when it is chosen. Hosts often
// put first an entry with an empty value whose label is a prompt ("请选择游戏").
struct DropdownOption {
    QString label;
    QString value;
    bool operator==(const DropdownOption&) const = default;
};

using DropdownOptions = QList<DropdownOption>;

} // namespace orvo
