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
