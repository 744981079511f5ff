#include "foundation/json.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(Json, KeepsKeyOrderAndNumberKinds) {
    Json j = parseJson(QByteArray(R"({"b":1,"a":1.0,"c":"x"})"));
    EXPECT_EQ(dumpJson(j), QByteArray(R"({"b":1,"a":1.0,"c":"x"})"));
    EXPECT_TRUE(j["b"].is_number_integer());
    EXPECT_TRUE(j["a"].is_number_float());
}

TEST(Json, QStringRoundTrip) {
    Json j;
    j["name"] = QStringLiteral("欧沃😀");
    EXPECT_EQ(j["name"].get<QString>(), QStringLiteral("欧沃😀"));
    EXPECT_EQ(toQString(j["name"]), QStringLiteral("欧沃😀"));
}

TEST(Json, RequiredReadersNameTheKey) {
    const Json j = parseJson(QByteArray(R"({"id":12,"name":"a","flag":true,"nil":null})"));
    struct Case {
        const char* key;
        std::function<void()> read;
    } cases[] = {
        {"missing", [&] { requireString(j, "missing"); }}, {"id", [&] { requireString(j, "id"); }},
        {"name", [&] { requireInt(j, "name"); }},          {"nil", [&] { requireBool(j, "nil"); }},
        {"flag", [&] { requireObject(j, "flag"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        try {
            c.read();
            FAIL() << "no error";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos);
        }
    }
}

TEST(Json, OptionalAndLenientReaders) {
    const Json j = parseJson(QByteArray(R"({"n":"42","f":3.0,"s":7,"b":"true","x":null,"t":"a"})"));
    EXPECT_EQ(readString(j, "x", "def"), "def");
    EXPECT_EQ(readString(j, "absent", "def"), "def");
    EXPECT_THROW(readString(j, "s"), JsonError);
    EXPECT_EQ(readInt(j, "f"), 3);
    EXPECT_THROW(readInt(j, "t"), JsonError);
    EXPECT_EQ(lenientInt(j, "n"), 42);
    EXPECT_EQ(lenientInt(j, "t", -1), -1);
    EXPECT_EQ(lenientString(j, "s"), "7");
    EXPECT_TRUE(lenientBool(j, "b"));
    EXPECT_FALSE(readOptString(j, "x").has_value());
    EXPECT_FALSE(hasValue(j, "x"));
    EXPECT_TRUE(hasValue(j, "n"));
}

TEST(Json, ParseErrorIsJsonError) {
    // A number beyond double's range is the parser's out_of_range, not a parse_error: callers
    // that catch JsonError must see it too.
    for (const char* bad : {"<html>", "", "1e400", R"({"totalPages":-1e400})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseJson(QByteArray(bad)), JsonError);
    }
}

TEST(Json, AParseErrorSaysWhereButQuotesNothingOfTheText) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* said;
    } cases[] = {
        {"a control character in a message", QByteArray("{\"content\":\"hello a\0b secret\"}", 30),
         "syntax error at byte 20 of 30"},
        {"cut short", QByteArray(R"({"content":"my secret)"), " of 21"},
        {"a number out of range", QByteArray(R"({"secret":1e400})"), "out of range in 16 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            parseJson(c.text);
            FAIL() << "read";
        } catch (const JsonError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
            EXPECT_EQ(said.find("secret"), std::string::npos) << said;
            EXPECT_EQ(said.find("content"), std::string::npos) << said;
        }
    }
}

namespace {

// The same values under the key "v" (or without it), for the readers of outside identifiers
// and counts.
struct ReaderCase {
    const char* what;
    const char* json;
};
const ReaderCase kReaderInputs[] = {
    {"text", R"({"v":"12"})"},
    {"integer", R"({"v":12})"},
    {"integral fraction", R"({"v":12.0})"},
    {"fraction", R"({"v":12.5})"},
    {"beyond double precision", R"({"v":9007199254740993})"},
    {"null", R"({"v":null})"},
    {"missing", R"({})"},
    {"truth value", R"({"v":true})"},
    {"object", R"({"v":{"a":1}})"},
};

} // namespace

TEST(Json, ReadIdTextGivesEveryValueAsText) {
    const char* expected[] = {"12", "12", "12", "12.5", "9007199254740993", "", "", "true", R"({"a":1})"};
    for (size_t i = 0; i < std::size(kReaderInputs); ++i) {
        SCOPED_TRACE(kReaderInputs[i].what);
        EXPECT_EQ(readIdText(parseJson(QByteArray(kReaderInputs[i].json)), "v"),
                  QString::fromUtf8(expected[i]));
    }
    EXPECT_EQ(readIdText(Json::array(), "v"), ""); // not a record: nothing to read
    EXPECT_EQ(idTextOf(Json(-0.0)), "0");
    EXPECT_EQ(idTextOf(Json(1e20)), "100000000000000000000");
}

TEST(Json, ReadTextListTakesOnlyListsAndEachElementAsText) {
    for (const ReaderCase& c : kReaderInputs) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(readTextList(parseJson(QByteArray(c.json)), "v").has_value());
    }
    const Json mixed =
        parseJson(QByteArray(R"({"v":["u1",12,12.0,12.5,9007199254740993,null,true,{"a":1}]})"));
    EXPECT_EQ(readTextList(mixed, "v"),
              (QStringList{"u1", "12", "12", "12.5", "9007199254740993", "", "true", R"({"a":1})"}));
    EXPECT_EQ(readTextList(parseJson(QByteArray(R"({"v":[]})")), "v"), QStringList());
}

TEST(Json, ReadTruncatedIntKeepsTheIntegerPartOfAnyNumber) {
    struct Expected {
        std::optional<qint64> value;
        bool refused; // a wrong kind: JsonError when strict, none when lenient
    } expected[] = {
        {std::nullopt, true},      {12, false},           {12, false},           {12, false},
        {9007199254740993, false}, {std::nullopt, false}, {std::nullopt, false}, {std::nullopt, true},
        {std::nullopt, true},
    };
    for (size_t i = 0; i < std::size(kReaderInputs); ++i) {
        SCOPED_TRACE(kReaderInputs[i].what);
        const Json j = parseJson(QByteArray(kReaderInputs[i].json));
        EXPECT_EQ(readTruncatedInt(j, "v", WrongKind::Ignore), expected[i].value);
        if (expected[i].refused) {
            try {
                readTruncatedInt(j, "v");
                ADD_FAILURE() << "no error";
            } catch (const JsonError& e) {
                EXPECT_EQ(e.key(), "v");
            }
        } else {
            EXPECT_EQ(readTruncatedInt(j, "v"), expected[i].value);
        }
    }
    EXPECT_EQ(readTruncatedInt(parseJson(QByteArray(R"({"v":-3.9})")), "v"), -3);
    // Beyond 64 bits nothing is guessed.
    for (const char* huge : {R"({"v":1e300})", R"({"v":18446744073709551615})", R"({"v":-9.3e18})"}) {
        SCOPED_TRACE(huge);
        EXPECT_THROW(readTruncatedInt(parseJson(QByteArray(huge)), "v"), JsonError);
        EXPECT_FALSE(readTruncatedInt(parseJson(QByteArray(huge)), "v", WrongKind::Ignore).has_value());
    }
}

TEST(Json, WithTextLengthsHidesPrivateTextsAtAnyDepth) {
    const Json body = parseJson(QByteArray(
        R"({"contentParse":"今晚开黑","channelId":"c1","n":{"content":"hi","x":"y"},"l":[{"content":5}]})"));
    EXPECT_EQ(dumpJsonText(withTextLengths(body, {"content", "contentParse"})),
              R"({"contentParse":4,"channelId":"c1","n":{"content":2,"x":"y"},"l":[{"content":5}]})");
}

TEST(Json, NestingIsBoundedBeforeTheParserRuns) {
    auto nested = [](int levels) { return QByteArray(levels, '[') + QByteArray(levels, ']'); };
    struct Case {
        const char* name;
        QByteArray text;
        bool parses;
    } cases[] = {
        {"at the limit", nested(kMaxJsonDepth), true},
        {"one beyond", nested(kMaxJsonDepth + 1), false},
        {"100,000 lists", nested(100'000), false},
        {"100,000 objects",
         QByteArray(R"({"a":)").repeated(100'000) + "1" + QByteArray("}").repeated(100'000), false},
        {"brackets inside a text", "[\"" + QByteArray(100'000, '[') + "\"]", true},
        {"behind an escaped quote", "[\"\\\"" + QByteArray(100'000, '{') + "\"]", true},
        {"behind an escaped backslash", "[\"\\\\\"," + nested(kMaxJsonDepth) + "]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.parses) {
            EXPECT_NO_THROW(parseJson(c.text));
        } else {
            try {
                parseJson(c.text);
                ADD_FAILURE() << "parsed";
            } catch (const JsonError& e) {
                EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos) << e.what();
            }
        }
    }
}
