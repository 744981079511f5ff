#include "pages/cloud_server/server_manage/files/components/file_language.h"

namespace orvo {

std::optional<FileLanguage> languageByExtension(const QString& name) {
    static constexpr std::pair<const char*, FileLanguage> kModes[] = {
        {"dart", FileLanguage::dart}, {"js", FileLanguage::javascript}, {"py", FileLanguage::python},
        {"go", FileLanguage::go},     {"java", FileLanguage::java},     {"php", FileLanguage::php},
        {"sh", FileLanguage::bash},   {"bash", FileLanguage::bash},     {"yaml", FileLanguage::yaml},
        {"yml", FileLanguage::yaml},  {"json", FileLanguage::json},     {"css", FileLanguage::css},
        {"xml", FileLanguage::xml},
    };
    const QString extension = name.section(QLatin1Char('.'), -1).toLower();
    for (const auto& [text, language] : kModes)
        if (extension == QLatin1String(text))
            return language;
    return std::nullopt;
}

} // namespace orvo
