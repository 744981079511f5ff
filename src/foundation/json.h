#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace orvo {

// Ordered so that key order survives a round trip, and 1 stays distinct from 1.0.
using Json = nlohmann::ordered_json;

// A required key that is missing or of the wrong kind; the message names the key.
class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& key, const std::string& problem);
    const std::string& key() const { return m_key; }

private:
    std::string m_key;
};

// The deepest nesting of lists and objects a parsed text may have. Real answers, frames and
// documents stay below twenty levels; the parser and every copy of a value recurse once per
// level, so text nested tens of thousands deep would overflow the stack.
inline constexpr int kMaxJsonDepth = 256;

QString toQString(const Json& j); // the text of a string value; throws for other kinds
// The one way outside text becomes a Json value: every parse of the product goes through here.
// Throws JsonError("", …) with the parser's message, and for text nested deeper than
// kMaxJsonDepth before the parser sees it.
Json parseJson(const QByteArray& bytes);
Json parseJson(const QString& text);
QByteArray dumpJson(const Json& j); // compact UTF-8
QString dumpJsonText(const Json& j);

// Readers. "require*" throw JsonError when the key is missing, null or of the wrong kind.
// "read*" give the default when the key is missing or null, and throw when it is of the wrong kind.
// "lenient*" never throw: wrong kinds give the default too.
QString requireString(const Json& j, const char* key);
qint64 requireInt(const Json& j, const char* key);
bool requireBool(const Json& j, const char* key);
double requireDouble(const Json& j, const char* key);
const Json& requireObject(const Json& j, const char* key);
const Json& requireArray(const Json& j, const char* key);

QString readString(const Json& j, const char* key, const QString& def = {});
std::optional<QString> readOptString(const Json& j, const char* key);
qint64 readInt(const Json& j, const char* key, qint64 def = 0);
std::optional<qint64> readOptInt(const Json& j, const char* key);
bool readBool(const Json& j, const char* key, bool def = false);
std::optional<bool> readOptBool(const Json& j, const char* key);
double readDouble(const Json& j, const char* key, double def = 0.0);

// Integers that may arrive as JSON numbers or as decimal text ("12").
qint64 lenientInt(const Json& j, const char* key, qint64 def = 0);
// Text from a string, or the decimal form of a number; other kinds give the default.
QString lenientString(const Json& j, const char* key, const QString& def = {});
bool lenientBool(const Json& j, const char* key, bool def = false);

bool hasValue(const Json& j, const char* key); // present and not null

// Identifiers as text, whatever kind of value carries them: a text unchanged, a number its
// decimal text (an integral value without ".0", 64-bit ids exact), missing or null the empty
// text, anything else its compact JSON text. Never throws.
QString readIdText(const Json& j, const char* key);
QString idTextOf(const Json& value); // the same rule for one value
// A required identifier: a text, or a number as its decimal digits; missing, null or another kind
// throws JsonError naming the key.
QString requireIdText(const Json& j, const char* key);
// A list of identifier texts: a value that is not a list gives none; each element by the rule
// of readIdText, null as the empty text.
std::optional<QStringList> readTextList(const Json& j, const char* key);
// Any JSON number as its integer part (3.9 gives 3, -3.9 gives -3); missing or null gives none.
// Another kind, or a number beyond the 64-bit range, throws JsonError naming the key, or gives
// none where the record is read leniently.
enum class WrongKind { Throw, Ignore };
std::optional<qint64> readTruncatedInt(const Json& j, const char* key, WrongKind wrong = WrongKind::Throw);

// The value of an optional field, or null: writers keep every key.
template <class T> Json jsonOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}
Json jsonOrNull(const std::optional<QStringList>& texts); // a list of texts, or null

// A copy of `value` fit for a diagnostic line: every text held under one of `privateKeys`, at any
// depth, becomes its length, so message previews never reach the log.
Json withTextLengths(const Json& value, std::initializer_list<const char*> privateKeys);

} // namespace orvo

// QString <-> Json, so `j["k"] = text` and `j.get<QString>()` work.
namespace nlohmann {
template <> struct adl_serializer<QString> {
    static void to_json(ordered_json& j, const QString& s) { j = s.toStdString(); }
    static void to_json(json& j, const QString& s) { j = s.toStdString(); }
    template <typename BasicJson> static void from_json(const BasicJson& j, QString& s) {
        s = QString::fromStdString(j.template get<std::string>());
    }
};
} // namespace nlohmann

class QDebug;

// Json converts implicitly to every type it has a reader for, so asking whether it can be written
// to QDebug (Qt asks for each type a signal carries) weighs every operator<< Qt declares; on
// Windows one of them takes a system type that is only declared there, and that check does not
// compile. Json has no QDebug operator on any platform.
template <> struct QTypeTraits::has_ostream_operator<QDebug, orvo::Json> : std::false_type {};

