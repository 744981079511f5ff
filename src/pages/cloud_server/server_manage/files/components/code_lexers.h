#pragma once

#include "pages/cloud_server/server_manage/files/components/file_language.h"

class QObject;
class QsciLexer;

namespace orvo {

// The highlighter of a mode, with the editor's theme on every style: one of QScintilla's lexers,
// the HTML one for PHP (its embedded-PHP styles), and C-like lexers with their own keyword lists
// for Go and Dart.
QsciLexer* createCodeLexer(FileLanguage language, QObject* parent = nullptr);

} // namespace orvo
