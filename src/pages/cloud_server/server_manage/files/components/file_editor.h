#pragma once

#include "api/cloud_server/servers_api.h"
#include "pages/cloud_server/server_manage/files/components/file_language.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTextDocument;
class QsciScintilla;

namespace orvo {

class AppTextField;
class DialogButton;

// What the editor works on.
struct FileEditorOptions {
    QString path;          // an existing file's full path, or the folder of a new one (ending in "/")
    bool existing = false; // an existing file, else a new one
    std::function<void()> onSaved;
    QString serverId;
    QString fileName;          // the existing file's name
    QStringList existingNames; // a new file's folder's entries: an existing name asks before replacing
};

// The editing part of the editor's dialog: for a new file the name field, then the text in the
// highlighted field (QScintilla, one lexer per mode, the dark theme) when the name has a
// highlighting mode, else in the plain wrapped field; and "取消" and "保存". A new file's name
// must be one entry of the folder: not empty, no separator, not "." or "..", no control
// character; an existing name is replaced only after asking. When the name gains or loses a mode,
// the typed text moves to the field now shown.
class FileEditor : public QWidget {
    Q_OBJECT
public:
    FileEditor(FileEditorOptions options, std::function<void()> onCancel, QWidget* parent = nullptr);

    // The loaded text, in the field shown. A big text in the plain field shows its beginning at
    // once, read-only, while its whole document is built off the GUI thread; the task ends when
    // the whole text is in and editable.
    QCoro::Task<> setContent(QString content);
    // While the dialog loads the file, both buttons are disabled.
    void setLoading(bool loading);
    // As the save button does (nothing while saving or loading).
    void save();

    std::optional<FileLanguage> language() const { return m_language; }
    bool isHighlighted() const { return m_language.has_value(); }
    // The text of the field shown.
    QString text() const;
    bool isSaving() const { return m_saving; }
    QString nameError() const;

    AppTextField* nameField() const { return m_nameField; }
    QsciScintilla* codeField() const { return m_code; }
    QPlainTextEdit* plainField() const { return m_plain; }
    DialogButton* cancelButton() const { return m_cancel; }
    DialogButton* saveButton() const { return m_save; }

signals:
    void savingChanged(bool saving);

private:
    QCoro::Task<> saveFile();
    bool validateFileName();
    void showLanguage(std::optional<FileLanguage> language);
    void setSaving(bool saving);
    void refreshButtons();

    FileEditorOptions m_options;
    ServersApi m_api;
    std::optional<FileLanguage> m_language;
    bool m_loading = false;
    bool m_saving = false;
    bool m_asking = false;

    AppTextField* m_nameField = nullptr;
    QLabel* m_nameError = nullptr;
    QStackedWidget* m_fields = nullptr;
    QsciScintilla* m_code = nullptr;
    QPlainTextEdit* m_plain = nullptr;
    QTextDocument* m_plainDocument = nullptr; // a document built off the GUI thread, once set
    DialogButton* m_cancel = nullptr;
    DialogButton* m_save = nullptr;
};

} // namespace orvo
