#include "pages/cloud_server/server_manage/files/components/file_editor.h"

#include "foundation/async.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/files/components/code_lexers.h"
#include "pages/cloud_server/server_manage/files/components/code_theme.h"
#include "pages/cloud_server/server_manage/files/components/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/toast_manager.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QCoro/QCoroFuture>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace orvo {

namespace t = file_dialog_texts;

namespace {

constexpr int kMarginCount = 5;
// Up to this many characters the plain field takes the text at once; beyond it, setting up the
// document's blocks (one per line) takes longer than a frame.
constexpr qsizetype kDirectPlainChars = 256 * 1024;
// The beginning shown while the whole document is built: far more than one screen.
constexpr qsizetype kFirstPartChars = 64 * 1024;

// The bordered box around the fields.
class FieldBox : public QWidget {
public:
    explicit FieldBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

QsciScintilla* makeCodeField(QWidget* parent) {
    auto* code = new QsciScintilla(parent);
    code->setUtf8(true);
    for (int margin = 0; margin < kMarginCount; ++margin)
        code->setMarginWidth(margin, 0);
    code->setWrapMode(QsciScintilla::WrapNone);
    code->SendScintilla(QsciScintilla::SCI_SETHSCROLLBAR, 1);
    code->setScrollWidthTracking(true);
    code->setScrollWidth(1);
    code->setFrameShape(QFrame::NoFrame);
    code->setFont(codeFont());
    code->setCaretForegroundColor(QColor(code_theme::kText));
    code->setSelectionBackgroundColor(QColor(code_theme::kSelection));
    code->setPaper(QColor(code_theme::kPaper));
    code->setColor(QColor(code_theme::kText));
    return code;
}

QPlainTextEdit* makePlainField(QWidget* parent) {
    auto* plain = new QPlainTextEdit(parent);
    plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    plain->setFrameShape(QFrame::NoFrame);
    plain->setFont(codeFont());
    return plain;
}

// Runs on a worker thread: the document of the plain field, handed over to `target`. Each block's
// layout object is made here too, which the field would otherwise make for every line when it
// takes the document (the lines themselves are laid out only when shown).
QTextDocument* buildPlainDocument(const QString& text, const QFont& font, QThread* target) {
    auto* document = new QTextDocument;
    auto* layout = new QPlainTextDocumentLayout(document);
    document->setDocumentLayout(layout);
    document->setDefaultFont(font);
    document->setPlainText(text);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.layout();
    document->moveToThread(target);
    return document;
}

// The beginning of `text` up to a line end near `limit` characters.
QString firstPart(const QString& text, qsizetype limit) {
    const qsizetype end = text.lastIndexOf(QLatin1Char('\n'), limit);
    return text.left(end > 0 ? end : limit);
}

bool hasControlCharacter(const QString& name) {
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

} // namespace

FileEditor::FileEditor(FileEditorOptions options, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent), m_options(std::move(options)), m_api(ApiService::instance()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (!m_options.existing) {
        layout->addWidget(new ThemedLabel(t::kFileName, &ThemeHelper::secondaryTextColor, 13, this));
        m_nameField = new AppTextField(this);
        m_nameField->setObjectName(QStringLiteral("nameField"));
        m_nameField->setHintText(t::kFileNameHint);
        m_nameField->setText(m_options.fileName);
        layout->addWidget(m_nameField);
        m_nameError = new ThemedLabel(QString(), &ThemeHelper::errorColor, 12, this);
        m_nameError->setObjectName(QStringLiteral("nameError"));
        m_nameError->hide();
        layout->addWidget(m_nameError);
        connect(m_nameField, &AppTextField::changed, this, [this](const QString& name) {
            if (name != m_options.fileName)
                showLanguage(languageByExtension(name.trimmed()));
        });
    }

    auto* box = new FieldBox(this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(1, 1, 1, 1);
    m_fields = new QStackedWidget(box);
    m_code = makeCodeField(m_fields);
    m_plain = makePlainField(m_fields);
    m_fields->addWidget(m_code);
    m_fields->addWidget(m_plain);
    boxLayout->addWidget(m_fields);
    layout->addWidget(box, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QAbstractButton::clicked, this, [onCancel = std::move(onCancel)] { onCancel(); });
    buttons->addWidget(m_cancel);
    m_save = new DialogButton(DialogButton::Kind::Filled, t::kSave, this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_save, &QAbstractButton::clicked, this, &FileEditor::save);
    buttons->addWidget(m_save);
    layout->addLayout(buttons);

    const QString name = m_options.existing ? m_options.fileName : m_options.fileName.trimmed();
    showLanguage(languageByExtension(name));
    if (m_nameField)
        m_nameField->lineEdit()->setFocus();
}

void FileEditor::showLanguage(std::optional<FileLanguage> language) {
    // The text follows when the other field comes to be shown.
    if (language && !m_language)
        m_code->setText(m_plain->toPlainText());
    else if (!language && m_language)
        m_plain->setPlainText(m_code->text());
    if (language && language != m_language) {
        QsciLexer* previous = m_code->lexer();
        m_code->setLexer(createCodeLexer(*language, m_code));
        delete previous;
    }
    m_language = language;
    m_fields->setCurrentWidget(m_language ? static_cast<QWidget*>(m_code) : m_plain);
}

QCoro::Task<> FileEditor::setContent(QString content) {
    // The field not shown gets the text when it comes to be shown: a big file is set up once.
    if (m_language) {
        // Loading is not an edit to undo: the text is not copied into the undo history.
        m_code->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
        m_code->setText(content);
        m_code->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
        co_return;
    }
    if (content.size() <= kDirectPlainChars) {
        m_plain->setPlainText(content);
        co_return;
    }
    Guard<FileEditor> self(this);
    m_plain->setReadOnly(true);
    m_plain->setPlainText(firstPart(content, kFirstPartChars));
    QFuture<QTextDocument*> building =
        QtConcurrent::run(&buildPlainDocument, std::move(content), m_plain->font(), thread());
    QTextDocument* document = co_await building;
    if (!self) {
        delete document;
        co_return;
    }
    // The beginning is the same text, so the place the user scrolled to stays.
    const int position = m_plain->textCursor().position();
    const int scrolled = m_plain->verticalScrollBar()->value();
    document->setParent(this);
    m_plain->setDocument(document);
    delete std::exchange(m_plainDocument, document);
    QTextCursor cursor(document);
    cursor.setPosition(position);
    m_plain->setTextCursor(cursor);
    m_plain->verticalScrollBar()->setValue(scrolled);
    m_plain->setReadOnly(false);
}

QString FileEditor::text() const {
    return m_language ? m_code->text() : m_plain->toPlainText();
}

QString FileEditor::nameError() const {
    return m_nameError && !m_nameError->isHidden() ? m_nameError->text() : QString();
}

void FileEditor::setLoading(bool loading) {
    m_loading = loading;
    refreshButtons();
}

void FileEditor::setSaving(bool saving) {
    m_saving = saving;
    m_save->setBusy(saving);
    refreshButtons();
    emit savingChanged(saving);
}

void FileEditor::refreshButtons() {
    const bool idle = !m_loading && !m_saving;
    m_cancel->setEnabled(idle);
    m_save->setEnabled(idle);
}

bool FileEditor::validateFileName() {
    const QString name = m_nameField->text().trimmed();
    QString error;
    if (name.isEmpty())
        error = t::kNameEmpty;
    else if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        error = t::kNameSeparator;
    else if (name == u"." || name == u"..")
        error = t::kNameDots;
    else if (hasControlCharacter(name))
        error = t::kNameControl;
    m_nameError->setText(error);
    m_nameError->setVisible(!error.isEmpty());
    return error.isEmpty();
}

void FileEditor::save() {
    if (m_loading || m_saving || m_asking)
        return;
    fireAndForget(saveFile(), t::kSave);
}

QCoro::Task<> FileEditor::saveFile() {
    if (!m_options.existing && !validateFileName())
        co_return;
    const QString name = m_options.existing ? m_options.fileName : m_nameField->text().trimmed();
    const QString fullPath = m_options.existing ? m_options.path : m_options.path + name;
    Guard<FileEditor> self(this);
    if (!m_options.existing && m_options.existingNames.contains(name)) {
        FlagScope<FileEditor> asking(this, &FileEditor::m_asking);
        QCoro::Task<bool> question =
            ConfirmDialog::show(this, t::kExistsTitle, t::kExistsBefore + name + t::kExistsAfter);
        const bool replace = co_await std::move(question);
        if (!self || !replace)
            co_return;
    }
    setSaving(true);
    try {
        QCoro::Task<> saving = m_api.saveFile(m_options.serverId, fullPath, text());
        co_await std::move(saving);
    } catch (...) {
        // The API client has shown the failure; the text stays for another try.
        if (self)
            setSaving(false);
        co_return;
    }
    if (!self)
        co_return;
    ToastManager::showSuccess(t::kFileSavedPrefix + (m_options.existing ? t::kUpdated : t::kCreated));
    const std::function<void()> onSaved = m_options.onSaved;
    if (onSaved)
        onSaved();
}

} // namespace orvo
