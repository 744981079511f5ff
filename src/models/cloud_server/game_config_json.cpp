#include "models/cloud_server/game_config_json.h"

#include <cstring>
#include <limits>

namespace orvo {

void requireConfigObject(const Json& j, const char* what) {
    if (!j.is_object())
        throw JsonError(what, std::string("should be an object but is ") + j.type_name());
}

Json unknownMembers(const Json& j, std::initializer_list<const char*> known) {
    Json members = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool isKnown = false;
        for (const char* key : known)
            isKnown = isKnown || it.key() == key;
        if (!isKnown)
            members[it.key()] = it.value();
    }
    return members;
}

void appendMembers(Json& out, const Json& members) {
    for (auto it = members.begin(); it != members.end(); ++it)
        out[it.key()] = it.value();
}

namespace {

void writeEscaped(std::string& out, unsigned char c) {
    static const char hex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += char(c);
        }
    }
}

void writeUtf8(std::string& out, char32_t code) {
    if (code < 0x800) {
        out += char(0xc0 | (code >> 6));
    } else if (code < 0x10000) {
        out += char(0xe0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3f));
    } else {
        out += char(0xf0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3f));
        out += char(0x80 | ((code >> 6) & 0x3f));
    }
    out += char(0x80 | (code & 0x3f));
}

} // namespace

void writeJsonString(std::string& out, QStringView text) {
    out += '"';
    const char16_t* p = text.utf16();
    const char16_t* end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            if (c >= 0x20 && c != u'"' && c != u'\\')
                out += char(c);
            else
                writeEscaped(out, static_cast<unsigned char>(c));
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            writeUtf8(out, QChar::surrogateToUcs4(c, *p++));
        } else if (QChar::isSurrogate(c)) {
            out += '?'; // what the UTF-8 conversion writes for a lone half
        } else {
            writeUtf8(out, c);
        }
    }
    out += '"';
}

void writeJsonKey(std::string& out, const char* key) {
    out += '"';
    out += key;
    out += "\":";
}

void writeJsonMembers(std::string& out, const Json& members, bool afterOthers) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (afterOthers || it != members.begin())
            out += ',';
        out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ':';
        out += it.value().dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

std::optional<qint64> readStrictInt(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw JsonError(key, "is out of range");
        return static_cast<qint64>(it->get<std::uint64_t>());
    }
    if (it->is_number_integer())
        return it->get<qint64>();
    throw JsonError(key,
                    std::string("should be an integer but is ") +
                        (it->is_number_float() ? "a number with a fraction or exponent" : it->type_name()));
}

} // namespace orvo
