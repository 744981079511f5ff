#pragma once

#include "foundation/json.h"

#include <QString>

namespace orvo {

// Loosely typed JSON values read as numbers or texts.
class TypeConverter {
public:
    // 0 for absent (null); an integer itself; a text that is a whole number; a real number cut
    // toward zero; 0 for anything else.
    static qint64 parseInt(const Json& value);
    // "" for absent (null); a text itself; else the value's JSON text form.
    static QString parseString(const Json& value);
};

} // namespace orvo
