#include "foundation/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo {

namespace {

const Json* find(const Json& j, const char* key) {
    if (!j.is_object())
        return nullptr;
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

const Json& required(const Json& j, const char* key) {
    if (!j.is_object())
        throw JsonError(key, "the value holding it is not an object");
    const Json* v = find(j, key);
    if (!v)
        throw JsonError(key, "is missing");
    return *v;
}

[[noreturn]] void wrongKind(const char* key, const char* expected, const Json& v) {
    throw JsonError(key, std::string("should be ") + expected + " but is " + v.type_name());
}

bool isIntegral(const Json& v) {
    if (v.is_number_integer())
        return true;
    if (v.is_number_float()) {
        double d = v.get<double>();
        return std::isfinite(d) && std::floor(d) == d && std::abs(d) < 9.2e18;
    }
    return false;
}

qint64 asInt(const char* key, const Json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            throw JsonError(key, "is out of range");
        return static_cast<qint64>(u);
    }
    if (v.is_number_integer())
        return v.get<qint64>();
    if (isIntegral(v))
        return static_cast<qint64>(v.get<double>());
    wrongKind(key, "an integer", v);
}

// One pass over the bytes counting brackets outside strings. Up to the first syntax error its
// view of strings is the parser's, and the parser stops there, so the parser never goes deeper
// than the deepest level counted here.
bool nestedTooDeep(const QByteArray& bytes) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > kMaxJsonDepth)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

JsonError::JsonError(const std::string& key, const std::string& problem)
    : std::runtime_error(key.empty() ? problem : "\"" + key + "\" " + problem), m_key(key) {}

QString toQString(const Json& j) {
    if (!j.is_string())
        throw JsonError("", std::string("expected a text but got ") + j.type_name());
    return QString::fromStdString(j.get_ref<const std::string&>());
}

Json parseJson(const QByteArray& bytes) {
    if (nestedTooDeep(bytes))
        throw JsonError("", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    // The parser's own messages quote the text it last read, which can be a message's content:
    // the error says only where and how long, so a diagnostic line never carries outside text.
    const std::string length = std::to_string(bytes.size());
    try {
        return Json::parse(bytes.constBegin(), bytes.constEnd());
    } catch (const Json::parse_error& e) {
        throw JsonError("",
                        "not valid JSON: syntax error at byte " + std::to_string(e.byte) + " of " + length);
    } catch (const Json::exception&) {
        // A number beyond double's range ("1e400") is an out_of_range, not a parse_error.
        throw JsonError("", "not valid JSON: a value out of range in " + length + " bytes");
    }
}

Json parseJson(const QString& text) {
    return parseJson(text.toUtf8());
}

QByteArray dumpJson(const Json& j) {
    return QByteArray::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString dumpJsonText(const Json& j) {
    return QString::fromUtf8(dumpJson(j));
}

QString requireString(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_string())
        wrongKind(key, "a text", v);
    return QString::fromStdString(v.get_ref<const std::string&>());
}

qint64 requireInt(const Json& j, const char* key) {
    return asInt(key, required(j, key));
}

bool requireBool(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_boolean())
        wrongKind(key, "a truth value", v);
    return v.get<bool>();
}

double requireDouble(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_number())
        wrongKind(key, "a number", v);
    return v.get<double>();
}

const Json& requireObject(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_object())
        wrongKind(key, "an object", v);
    return v;
}

const Json& requireArray(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_array())
        wrongKind(key, "a list", v);
    return v;
}

QString readString(const Json& j, const char* key, const QString& def) {
    return readOptString(j, key).value_or(def);
}

std::optional<QString> readOptString(const Json& j, const char* key) {
    const Json* v = find(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        wrongKind(key, "a text", *v);
    return QString::fromStdString(v->get_ref<const std::string&>());
}

qint64 readInt(const Json& j, const char* key, qint64 def) {
    return readOptInt(j, key).value_or(def);
}

std::optional<qint64> readOptInt(const Json& j, const char* key) {
    const Json* v = find(j, key);
    if (!v)
        return std::nullopt;
    return asInt(key, *v);
}

bool readBool(const Json& j, const char* key, bool def) {
    return readOptBool(j, key).value_or(def);
}

std::optional<bool> readOptBool(const Json& j, const char* key) {
    const Json* v = find(j, key);
    if (!v)
        return std::nullopt;
    if (!v->is_boolean())
        wrongKind(key, "a truth value", *v);
    return v->get<bool>();
}

double readDouble(const Json& j, const char* key, double def) {
    const Json* v = find(j, key);
    if (!v)
        return def;
    if (!v->is_number())
        wrongKind(key, "a number", *v);
    return v->get<double>();
}

qint64 lenientInt(const Json& j, const char* key, qint64 def) {
    const Json* v = find(j, key);
    if (!v)
        return def;
    if (v->is_string()) {
        bool ok = false;
        qint64 n = QString::fromStdString(v->get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? n : def;
    }
    if (v->is_number_integer() || isIntegral(*v)) {
        try {
            return asInt(key, *v);
        } catch (const JsonError&) {
            return def;
        }
    }
    return def;
}

QString lenientString(const Json& j, const char* key, const QString& def) {
    const Json* v = find(j, key);
    if (!v)
        return def;
    if (v->is_string())
        return QString::fromStdString(v->get_ref<const std::string&>());
    if (v->is_number())
        return QString::fromStdString(v->dump());
    return def;
}

bool lenientBool(const Json& j, const char* key, bool def) {
    const Json* v = find(j, key);
    if (!v)
        return def;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number())
        return v->get<double>() != 0;
    if (v->is_string()) {
        auto s = v->get<std::string>();
        if (s == "true" || s == "1")
            return true;
        if (s == "false" || s == "0")
            return false;
    }
    return def;
}

bool hasValue(const Json& j, const char* key) {
    return find(j, key) != nullptr;
}

QString idTextOf(const Json& value) {
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::floor(d) == d) {
            if (std::abs(d) < 9.2e18)
                return QString::number(static_cast<qint64>(d));
            return QString::number(d, 'f', 0);
        }
    }
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json jsonOrNull(const std::optional<QStringList>& texts) {
    if (!texts)
        return nullptr;
    Json list = Json::array();
    for (const QString& t : *texts)
        list.push_back(t);
    return list;
}

Json withTextLengths(const Json& value, std::initializer_list<const char*> privateKeys) {
    if (value.is_array()) {
        Json copy = Json::array();
        for (const Json& element : value)
            copy.push_back(withTextLengths(element, privateKeys));
        return copy;
    }
    if (!value.is_object())
        return value;
    Json copy = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        const bool isPrivate = std::any_of(privateKeys.begin(), privateKeys.end(),
                                           [&](const char* key) { return it.key() == key; });
        if (isPrivate && it->is_string())
            copy[it.key()] = QString::fromStdString(it->get_ref<const std::string&>()).size();
        else
            copy[it.key()] = withTextLengths(*it, privateKeys);
    }
    return copy;
}

QString readIdText(const Json& j, const char* key) {
    const Json* v = find(j, key);
    return v ? idTextOf(*v) : QString();
}

QString requireIdText(const Json& j, const char* key) {
    const Json& v = required(j, key);
    if (!v.is_string() && !v.is_number())
        wrongKind(key, "a text or a number", v);
    return idTextOf(v);
}

std::optional<QStringList> readTextList(const Json& j, const char* key) {
    const Json* v = find(j, key);
    if (!v || !v->is_array())
        return std::nullopt;
    QStringList texts;
    texts.reserve(qsizetype(v->size()));
    for (const Json& element : *v)
        texts.append(idTextOf(element));
    return texts;
}

std::optional<qint64> readTruncatedInt(const Json& j, const char* key, WrongKind wrong) {
    const Json* v = find(j, key);
    if (!v)
        return std::nullopt;
    const auto refuse = [&](const std::string& problem) -> std::optional<qint64> {
        if (wrong == WrongKind::Ignore)
            return std::nullopt;
        throw JsonError(key, problem);
    };
    if (v->is_number_unsigned()) {
        if (v->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return refuse("is out of range");
        return static_cast<qint64>(v->get<std::uint64_t>());
    }
    if (v->is_number_integer())
        return v->get<qint64>();
    if (!v->is_number())
        return refuse(std::string("should be a number but is ") + v->type_name());
    const double d = std::trunc(v->get<double>());
    // Doubles from -2^63 up to (not including) 2^63 convert exactly.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        return refuse("is out of range");
    return static_cast<qint64>(d);
}

} // namespace orvo
