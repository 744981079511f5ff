#pragma once

#include <QString>
#include <optional>

namespace orvo {

// The highlighting modes of the file editor.
enum class FileLanguage { dart, javascript, python, go, java, php, bash, yaml, json, css, xml };

// The mode of a file name by its extension: the part after the last "." (the whole name when it
// has none), lower-cased. None for any other extension: the plain field.
std::optional<FileLanguage> languageByExtension(const QString& name);

} // namespace orvo
