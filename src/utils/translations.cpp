#include "utils/translations.h"

#include <array>

namespace orvo {

namespace {

struct Entry {
    const char* key;
    const char* zh;
    const char* en;
};

constexpr std::array<Entry, 7> kTable = {{
    {"输入你感兴趣的频道", "输入你感兴趣的频道", "Enter channels you are interested in"},
    {"推荐频道", "推荐频道", "Recommended Channels"},
    {"官方推荐服务器", "官方推荐服务器", "Recommended Servers"},
    {"输入你感兴趣的服务器", "输入你感兴趣的服务器", "Enter servers you are interested in"},
    {"确定加入", "确定加入", "Join"},
    {"取消", "取消", "Cancel"},
    {"确定", "确定", "Confirm"},
}};

} // namespace

QString Translations::t(const QString& key) {
    return t(key, currentLanguage());
}

QString Translations::t(const QString& key, const QString& language) {
    const bool english = language == u"en";
    if (!english && language != u"zh")
        return key;
    for (const Entry& e : kTable)
        if (key == QString::fromUtf8(e.key))
            return QString::fromUtf8(english ? e.en : e.zh);
    return key;
}

} // namespace orvo
