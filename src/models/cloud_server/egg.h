#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// One official deployment package of a game family. Every key is required ("id" an integer, the
// rest texts): a missing or mistyped one fails the read, and with it the whole list.
struct Egg {
    qint64 id = 0;
    QString author;
    QString name;
    QString description; // HTML from the backend
    QString background;  // address of the card's picture

    // The id as the page stores it: decimal text.
    QString idText() const { return QString::number(id); }

    static Egg fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
