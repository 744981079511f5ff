#pragma once

#include "foundation/json.h"

#include <QString>
#include <QStringList>

namespace orvo {

// The colour texts under `key` of a preset-like record: a list gives each element's text form, one
// text its pieces split at "," with blanks trimmed; anything else, absence included, none.
QStringList colorTextsOf(const Json& j, const char* key);

// A background colour choice of a server's card: one colour or a gradient, and the text colour
// on it. Colour texts are "#RRGGBBAA".
struct ColorPreset {
    QString id;
    QStringList color;
    QString fontColor;

    // "id" and "fontColor" are required. "color" may be a list (each element's text form) or one
    // text of codes separated by commas (each trimmed); anything else reads as no colours.
    static ColorPreset fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
