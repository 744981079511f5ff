#pragma once

#include "foundation/json.h"

#include <QList>
#include <string>

namespace orvo {

// A record's value, which must be an object; `what` names it in the type error.
inline const Json& requireRecordObject(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, std::string("should be an object but is ") + j.type_name());
    return j;
}

// The list under a required key, each element read with T::fromJson.
template <class T> QList<T> requireRecordList(const Json& j, const char* key) {
    const Json& array = requireArray(j, key);
    QList<T> items;
    items.reserve(static_cast<qsizetype>(array.size()));
    for (const Json& element : array)
        items.append(T::fromJson(element));
    return items;
}

// The records as a JSON array of their toJson.
template <class T> Json recordListJson(const QList<T>& items) {
    Json array = Json::array();
    for (const T& item : items)
        array.push_back(item.toJson());
    return array;
}

} // namespace orvo
