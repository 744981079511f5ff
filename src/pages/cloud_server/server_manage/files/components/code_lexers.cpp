#include "pages/cloud_server/server_manage/files/components/code_lexers.h"

#include "pages/cloud_server/server_manage/files/components/code_theme.h"

#include <Qsci/qscilexerbash.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercss.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerjson.h>
#include <Qsci/qscilexerpython.h>
#include <Qsci/qscilexerxml.h>
#include <Qsci/qscilexeryaml.h>

namespace orvo {

namespace {

// A C-like language: QScintilla's C++ lexer with the language's own words (set 1 keywords, set 2
// the built-in types and functions).
class KeywordLexer : public QsciLexerCPP {
public:
    KeywordLexer(const char* language, const char* keywords, const char* builtins, QObject* parent)
        : QsciLexerCPP(parent), m_language(language), m_keywords(keywords), m_builtins(builtins) {}

    const char* language() const override { return m_language; }
    const char* keywords(int set) const override {
        switch (set) {
        case 1:
            return m_keywords;
        case 2:
            return m_builtins;
        default:
            return nullptr;
        }
    }

private:
    const char* m_language;
    const char* m_keywords;
    const char* m_builtins;
};

const char kGoKeywords[] =
    "break case chan const continue default defer else fallthrough for func go goto if "
    "import interface map package range return select struct switch type var";
const char kGoBuiltins[] =
    "bool byte complex64 complex128 error float32 float64 int int8 int16 int32 int64 rune "
    "string uint uint8 uint16 uint32 uint64 uintptr any true false iota nil append cap "
    "close complex copy delete imag len make new panic print println real recover";
const char kDartKeywords[] =
    "abstract as assert async await base break case catch class const continue covariant "
    "default deferred do dynamic else enum export extends extension external factory "
    "false final finally for Function get hide if implements import in interface is "
    "late library mixin new null on operator part required rethrow return sealed set "
    "show static super switch sync this throw true try typedef var void when while with "
    "yield";
const char kDartBuiltins[] = "bool double int num Object String List Map Set Iterable Future Stream Duration "
                             "DateTime Never Null print";

} // namespace

QsciLexer* createCodeLexer(FileLanguage language, QObject* parent) {
    QsciLexer* lexer = nullptr;
    switch (language) {
    case FileLanguage::dart:
        lexer = new KeywordLexer("Dart", kDartKeywords, kDartBuiltins, parent);
        break;
    case FileLanguage::javascript:
        lexer = new QsciLexerJavaScript(parent);
        break;
    case FileLanguage::python:
        lexer = new QsciLexerPython(parent);
        break;
    case FileLanguage::go:
        lexer = new KeywordLexer("Go", kGoKeywords, kGoBuiltins, parent);
        break;
    case FileLanguage::java:
        lexer = new QsciLexerJava(parent);
        break;
    case FileLanguage::php:
        lexer = new QsciLexerHTML(parent);
        break;
    case FileLanguage::bash:
        lexer = new QsciLexerBash(parent);
        break;
    case FileLanguage::yaml:
        lexer = new QsciLexerYAML(parent);
        break;
    case FileLanguage::json:
        lexer = new QsciLexerJSON(parent);
        break;
    case FileLanguage::css:
        lexer = new QsciLexerCSS(parent);
        break;
    case FileLanguage::xml:
        lexer = new QsciLexerXML(parent);
        break;
    }
    applyCodeTheme(*lexer);
    return lexer;
}

} // namespace orvo
