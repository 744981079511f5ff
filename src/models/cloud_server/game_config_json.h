#pragma once

#include "foundation/json.h"

#include <QList>
#include <initializer_list>
#include <string>

namespace orvo {

// Shared reading and writing rules of the game configuration records: every record keeps the
// members it does not know, in their order, and writes them after its own.

// The value itself must be an object; `what` names it in the error.
void requireConfigObject(const Json& j, const char* what);

// The members of `j` whose keys are none of `known`, in their order.
Json unknownMembers(const Json& j, std::initializer_list<const char*> known);

// Appends `members` (an object) to `out` after the members already there.
void appendMembers(Json& out, const Json& members);

// A signed 64-bit integer written without fraction or exponent; missing or null gives none.
std::optional<qint64> readStrictInt(const Json& j, const char* key);

// A list of objects read with T::fromJson: missing or null gives none, another kind fails.
template <class T> std::optional<QList<T>> readOptObjectList(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return std::nullopt;
    if (!it->is_array())
        throw JsonError(key, std::string("should be a list but is ") + it->type_name());
    QList<T> items;
    items.reserve(static_cast<qsizetype>(it->size()));
    for (const Json& element : *it)
        items.append(T::fromJson(element));
    return items;
}

template <class T> QList<T> readObjectList(const Json& j, const char* key) {
    return readOptObjectList<T>(j, key).value_or(QList<T>());
}

// The direct writer: each record appends its compact JSON text to one string, byte for byte what
// dumping its toJson() gives, without building the tree first.

// `text` as a JSON string: UTF-8, the escapes of a compact dump.
void writeJsonString(std::string& out, QStringView text);
// `"key":`, for the writers' own keys (plain ASCII).
void writeJsonKey(std::string& out, const char* key);
// `"key":value` for each member of `members` (an object), each after a comma when the object
// already holds members.
void writeJsonMembers(std::string& out, const Json& members, bool afterOthers = true);

template <class T> void writeJsonList(std::string& out, const QList<T>& items) {
    out += '[';
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        items[i].writeJson(out);
    }
    out += ']';
}

template <class T> Json writeList(const QList<T>& items) {
    Json list = Json::array();
    for (const T& item : items)
        list.push_back(item.toJson());
    return list;
}

} // namespace orvo
