#include "foundation/delta/delta_attributes.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace orvo {

namespace {

struct BoolKey {
    const char* key;
    bool DeltaInlineFormat::*member;
    int property;
};

constexpr BoolKey kBoolKeys[] = {
    {"bold", &DeltaInlineFormat::bold, delta_property::Bold},
    {"italic", &DeltaInlineFormat::italic, delta_property::Italic},
    {"underline", &DeltaInlineFormat::underline, delta_property::Underline},
    {"strike", &DeltaInlineFormat::strike, delta_property::Strike},
    {"code", &DeltaInlineFormat::code, delta_property::Code},
};

struct TextKey {
    const char* key;
    QString DeltaInlineFormat::*member;
    int property;
};

const TextKey kTextKeys[] = {
    {"color", &DeltaInlineFormat::color, delta_property::Color},
    {"background", &DeltaInlineFormat::background, delta_property::Background},
    {"link", &DeltaInlineFormat::link, delta_property::Link},
};

bool isInlineKey(const std::string& key) {
    for (const auto& k : kBoolKeys)
        if (key == k.key)
            return true;
    for (const auto& k : kTextKeys)
        if (key == k.key)
            return true;
    return false;
}

void appendExtra(Json& out, const QString& extra) {
    if (extra.isEmpty())
        return;
    try {
        const Json others = parseJson(extra);
        for (auto it = others.begin(); it != others.end(); ++it)
            out[it.key()] = it.value();
    } catch (const JsonError&) {
        // Written by writeTo from a JSON object; unreadable only if someone else set it.
    }
}

} // namespace

bool DeltaInlineFormat::isPlain() const {
    return *this == DeltaInlineFormat{};
}

Json DeltaInlineFormat::toJson() const {
    Json j = Json::object();
    for (const auto& k : kBoolKeys)
        if (this->*k.member)
            j[k.key] = true;
    for (const auto& k : kTextKeys)
        if (!(this->*k.member).isEmpty())
            j[k.key] = this->*k.member;
    appendExtra(j, extra);
    return j;
}

DeltaInlineFormat DeltaInlineFormat::fromJson(const Json& attributes) {
    DeltaInlineFormat f;
    if (!attributes.is_object())
        return f;
    Json others = Json::object();
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        if (!isInlineKey(key)) {
            // A line attribute on the text of its line
            // ({"insert":"quote\n","attributes":{"blockquote":true}}) belongs to the line break alone.
            if (!v.is_null() && key != "blockquote")
                others[key] = v;
            continue;
        }
        for (const auto& k : kBoolKeys)
            if (key == k.key)
                f.*k.member = v.is_boolean() && v.get<bool>();
        for (const auto& k : kTextKeys)
            if (key == k.key && v.is_string())
                f.*k.member = toQString(v);
    }
    if (!others.empty())
        f.extra = dumpJsonText(others);
    return f;
}

void DeltaInlineFormat::writeTo(QTextCharFormat& format) const {
    for (const auto& k : kBoolKeys) {
        if (this->*k.member)
            format.setProperty(k.property, true);
        else
            format.clearProperty(k.property);
    }
    for (const auto& k : kTextKeys) {
        if (!(this->*k.member).isEmpty())
            format.setProperty(k.property, this->*k.member);
        else
            format.clearProperty(k.property);
    }
    if (!extra.isEmpty())
        format.setProperty(delta_property::InlineExtra, extra);
    else
        format.clearProperty(delta_property::InlineExtra);
}

DeltaInlineFormat DeltaInlineFormat::fromCharFormat(const QTextFormat& format) {
    DeltaInlineFormat f;
    for (const auto& k : kBoolKeys)
        f.*k.member = format.boolProperty(k.property);
    for (const auto& k : kTextKeys)
        f.*k.member = format.stringProperty(k.property);
    f.extra = format.stringProperty(delta_property::InlineExtra);
    return f;
}

Json DeltaLineFormat::toJson() const {
    Json j = Json::object();
    if (blockquote)
        j["blockquote"] = true;
    appendExtra(j, extra);
    return j;
}

DeltaLineFormat DeltaLineFormat::fromJson(const Json& attributes) {
    DeltaLineFormat f;
    if (!attributes.is_object())
        return f;
    Json others = Json::object();
    for (auto it = attributes.begin(); it != attributes.end(); ++it) {
        if (it.key() == "blockquote")
            f.blockquote = it.value().is_boolean() && it.value().get<bool>();
        else if (!it.value().is_null())
            others[it.key()] = it.value();
    }
    if (!others.empty())
        f.extra = dumpJsonText(others);
    return f;
}

void DeltaLineFormat::writeTo(QTextBlockFormat& format) const {
    if (blockquote)
        format.setProperty(delta_property::Blockquote, true);
    else
        format.clearProperty(delta_property::Blockquote);
    if (!extra.isEmpty())
        format.setProperty(delta_property::LineExtra, extra);
    else
        format.clearProperty(delta_property::LineExtra);
}

DeltaLineFormat DeltaLineFormat::fromBlockFormat(const QTextFormat& format) {
    DeltaLineFormat f;
    f.blockquote = format.boolProperty(delta_property::Blockquote);
    f.extra = format.stringProperty(delta_property::LineExtra);
    return f;
}

} // namespace orvo
