#pragma once

#include "foundation/json.h"

#include <QList>
#include <string>

namespace orvo {

// An answer body that must be a list, each element read with T::fromJson; `what` names the list
// in the type error of any other body.
template <class T> QList<T> readJsonList(const Json& body, const char* what) {
    if (!body.is_array())
        throw JsonError("body", std::string(what) + " should be a list but is " + body.type_name());
    QList<T> items;
    items.reserve(static_cast<qsizetype>(body.size()));
    for (const Json& element : body)
        items.append(T::fromJson(element));
    return items;
}

} // namespace orvo
