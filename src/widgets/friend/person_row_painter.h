#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QPainter;

namespace orvo {

// The left part of a person's row in the friend centre's painted lists: the hover colour behind
// the row while hovered, a 36 px avatar with its online dot 16 px in, and the nickname (14 px,
// one line, ellipsis) above the second line (12 px, secondary colour; the name is centred alone
// when that is empty), both ending at `textRight`.
class PersonRowPainter {
public:
    static constexpr int kAvatar = 36;
    static constexpr int kPadding = 16;

    struct Person {
        QString headPortrait;
        std::optional<bool> online;
        QString nickname;
        QString secondLine;
    };

    static void paint(QPainter& painter, const QRect& row, const QFont& base, bool hovered,
                      const Person& person, int textRight);
};

} // namespace orvo
