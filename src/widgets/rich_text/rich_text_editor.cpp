#include "widgets/rich_text/rich_text_editor.h"

#include "app/app_context.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/rich_text_theme.h"
#include "widgets/rich_text/rich_text_toolbar.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kPadding = 12;
constexpr int kLabelPixelSize = 14;
constexpr int kLabelAlpha = 179;

// The editing area's box: card fill, divider border on the left, right and bottom (the toolbar's
// border closes the top), bottom corners rounded.
class EditFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, -0.5, -0.5, -0.5);
        const qreal radius = 6;
        QPainterPath fill;
        fill.moveTo(r.left(), r.top());
        fill.lineTo(r.right(), r.top());
        fill.lineTo(r.right(), r.bottom() - radius);
        fill.arcTo(QRectF(r.right() - radius * 2, r.bottom() - radius * 2, radius * 2, radius * 2), 0, -90);
        fill.lineTo(r.left() + radius, r.bottom());
        fill.arcTo(QRectF(r.left(), r.bottom() - radius * 2, radius * 2, radius * 2), 270, -90);
        fill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawPath(fill);
        QPainterPath border;
        border.moveTo(r.left(), r.top());
        border.lineTo(r.left(), r.bottom() - radius);
        border.arcTo(QRectF(r.left(), r.bottom() - radius * 2, radius * 2, radius * 2), 180, 90);
        border.lineTo(r.right() - radius, r.bottom());
        border.arcTo(QRectF(r.right() - radius * 2, r.bottom() - radius * 2, radius * 2, radius * 2), 270,
                     90);
        border.lineTo(r.right(), r.top());
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(border);
    }
};

} // namespace

RichTextEditor::RichTextEditor(const QString& value, QWidget* parent)
    : QWidget(parent), m_valueArgument(value) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_label = new QLabel(this);
    QFont labelFont = m_label->font();
    labelFont.setPixelSize(kLabelPixelSize);
    m_label->setFont(labelFont);
    m_label->setContentsMargins(0, 0, 0, 8);
    m_label->hide();
    column->addWidget(m_label);

    auto* frame = new EditFrame(this);
    frame->setFixedHeight(kEditingHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 0, 1, 1);
    m_edit = new RichTextEdit(frame);
    m_edit->document()->setDocumentMargin(kPadding);
    m_edit->viewport()->setCursor(Qt::IBeamCursor);
    frameLayout->addWidget(m_edit);

    m_toolbar = new RichTextToolbar(m_edit, this);
    column->addWidget(m_toolbar);
    column->addWidget(frame);

    applyTheme();
    load(DeltaDocument::fromTextOrEmpty(value));
    m_edit->setTextCursor(QTextCursor(m_edit->document())); // the caret starts at the beginning

    connect(m_edit->document(), &QTextDocument::contentsChanged, this, [this] { report(false); });
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, [this] { report(false); });
    connect(m_edit, &QTextEdit::selectionChanged, this, [this] { report(false); });
    connect(m_toolbar, &RichTextToolbar::formatChanged, this, [this] { report(true); });
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        connect(theme, &ThemeProvider::changed, this, &RichTextEditor::applyTheme);
}

RichTextEditor::~RichTextEditor() {
    // The text edit goes after this object's signals: nothing may report from half a widget.
    m_loading = true;
    disconnect(m_edit, nullptr, this, nullptr);
    disconnect(m_edit->document(), nullptr, this, nullptr);
}

void RichTextEditor::setLabel(const QString& label) {
    m_label->setText(label);
    m_label->setVisible(!label.isEmpty());
}

void RichTextEditor::setPlaceholder(const QString& placeholder) {
    m_edit->setPlaceholderText(placeholder);
}

void RichTextEditor::setValue(const QString& value) {
    if (value == m_valueArgument)
        return;
    m_valueArgument = value;
    if (m_replaceQueued)
        return;
    m_replaceQueued = true;
    // After the current turn, and only while this editor exists (the timer dies with it).
    QTimer::singleShot(0, this, &RichTextEditor::replaceDocument);
}

DeltaDocument RichTextEditor::document() const {
    return DeltaDocument::fromTextDocument(*m_edit->document());
}

QString RichTextEditor::value() const {
    return document().toJsonText();
}

void RichTextEditor::load(const DeltaDocument& document) {
    m_loading = true;
    document.writeTo(*m_edit->document(), m_edit->deltaStyle());
    m_loading = false;
}

void RichTextEditor::replaceDocument() {
    m_replaceQueued = false;
    const DeltaDocument next = DeltaDocument::fromTextOrEmpty(m_valueArgument);
    if (next == document())
        return;
    const QTextCursor before = m_edit->textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    load(next);
    QTextCursor cursor(m_edit->document());
    if (std::min(anchor, position) <= next.length()) {
        // Positions run up to the last line break, which the document length counts.
        const int last = m_edit->document()->characterCount() - 1;
        cursor.setPosition(std::min(anchor, last));
        cursor.setPosition(std::min(position, last), QTextCursor::KeepAnchor);
    }
    m_loading = true;
    m_edit->setTextCursor(cursor);
    m_loading = false;
    m_toolbar->refresh();
    report(true);
}

void RichTextEditor::report(bool force) {
    if (m_loading)
        return;
    const QString json = value();
    const QTextCursor cursor = m_edit->textCursor();
    if (!force && json == m_lastJson && cursor.anchor() == m_lastAnchor &&
        cursor.position() == m_lastPosition)
        return;
    m_lastJson = json;
    m_lastAnchor = cursor.anchor();
    m_lastPosition = cursor.position();
    emit changed(json);
}

void RichTextEditor::applyTheme() {
    const bool loading = m_loading;
    m_loading = true;
    m_edit->setDeltaStyle(RichTextTheme::deltaStyle());
    RichTextTheme::applyPalette(*m_edit);
    m_loading = loading;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, ThemeHelper::withOpacity(ThemeHelper::textColor(), kLabelAlpha / 255.0));
    m_label->setPalette(p);
    update();
}

} // namespace orvo
