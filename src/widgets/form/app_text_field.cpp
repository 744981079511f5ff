#include "widgets/form/app_text_field.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace orvo {

namespace {

constexpr int kPadding = 12;
constexpr qreal kRadius = 6;
constexpr int kFontPixels = 14;

} // namespace

AppTextField::AppTextField(QWidget* parent) : QWidget(parent) {
    m_font = AppTheme::baseFont();
    m_font.setPixelSize(kFontPixels);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    buildEditor({});
    followTheme(this, [this] { applyColors(); });
}

QWidget* AppTextField::editor() const {
    if (m_line)
        return m_line;
    return m_multi;
}

int AppTextField::lineHeight() const {
    return QFontMetrics(m_font).lineSpacing();
}

void AppTextField::buildEditor(const QString& text) {
    delete m_line.data();
    delete m_multi.data();
    if (m_maxLines == 1) {
        auto* line = new QLineEdit(this);
        line->setFrame(false);
        line->setFont(m_font);
        line->setPlaceholderText(m_hint);
        line->setText(text);
        line->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(line, &QLineEdit::textEdited, this, &AppTextField::changed);
        connect(line, &QLineEdit::returnPressed, this, [this] { emit submitted(m_line->text()); });
        m_line = line;
    } else {
        auto* multi = new QPlainTextEdit(this);
        multi->setFrameShape(QFrame::NoFrame);
        multi->setFont(m_font);
        multi->setPlaceholderText(m_hint);
        multi->setPlainText(text);
        multi->document()->setDocumentMargin(0);
        multi->viewport()->setAutoFillBackground(false);
        multi->setTabChangesFocus(true);
        connect(multi, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_settingText)
                emit changed(m_multi->toPlainText());
        });
        m_multi = multi;
    }
    QWidget* e = editor();
    e->installEventFilter(this);
    setFocusProxy(e);
    e->show();
    applyColors();
    updateGeometry();
    resizeEvent(nullptr);
    update();
}

QString AppTextField::text() const {
    if (m_line)
        return m_line->text();
    return m_multi ? m_multi->toPlainText() : QString();
}

void AppTextField::setText(const QString& text) {
    if (text == this->text())
        return;
    m_settingText = true;
    if (m_line)
        m_line->setText(text);
    else if (m_multi)
        m_multi->setPlainText(text);
    m_settingText = false;
}

void AppTextField::setHintText(const QString& hint) {
    m_hint = hint;
    if (m_line)
        m_line->setPlaceholderText(hint);
    else if (m_multi)
        m_multi->setPlaceholderText(hint);
}

void AppTextField::setMaxLines(int lines) {
    lines = qMax(1, lines);
    if (lines == m_maxLines)
        return;
    const bool kind = (lines == 1) != (m_maxLines == 1);
    m_maxLines = lines;
    if (kind) {
        const QString current = text();
        m_settingText = true;
        buildEditor(current);
        m_settingText = false;
    } else {
        updateGeometry();
    }
}

bool AppTextField::hasInputFocus() const {
    QWidget* e = editor();
    return e && e->hasFocus();
}

void AppTextField::setError(bool error) {
    if (error == m_error)
        return;
    m_error = error;
    update();
}

QSize AppTextField::sizeHint() const {
    return QSize(240, m_maxLines * lineHeight() + 2 * kPadding);
}

QSize AppTextField::minimumSizeHint() const {
    return QSize(2 * kPadding + 40, sizeHint().height());
}

void AppTextField::applyColors() {
    const bool enabled = isEnabled();
    const QColor text = ThemeHelper::textColor();
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, enabled ? text : ThemeHelper::withOpacity(text, 0.5));
        pal.setColor(group, QPalette::PlaceholderText, ThemeHelper::withOpacity(text, 0.5));
        pal.setColor(group, QPalette::Base, Qt::transparent);
        pal.setColor(group, QPalette::Window, Qt::transparent);
        pal.setColor(group, QPalette::Highlight, ThemeHelper::primaryColor());
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    if (QWidget* e = editor()) {
        e->setPalette(pal);
        e->setCursor(enabled ? Qt::IBeamCursor : Qt::ForbiddenCursor);
        if (m_multi)
            m_multi->viewport()->setCursor(enabled ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    }
    setCursor(enabled ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void AppTextField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    QColor border = ThemeHelper::dividerColor();
    if (!enabled)
        border = ThemeHelper::withOpacity(border, 0.5);
    else if (m_error)
        border = ThemeHelper::errorColor();
    else if (hasInputFocus())
        border = ThemeHelper::primaryColor();
    const QColor card = ThemeHelper::cardColor();
    p.setPen(QPen(border, 1));
    p.setBrush(enabled ? card : ThemeHelper::withOpacity(card, 0.5));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void AppTextField::resizeEvent(QResizeEvent* event) {
    if (event)
        QWidget::resizeEvent(event);
    if (QWidget* e = editor()) {
        const QRect inner = rect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
        if (m_line) {
            // One line, centred in the box.
            const int h = m_line->sizeHint().height();
            m_line->setGeometry(inner.left(), rect().center().y() - h / 2 + 1, inner.width(), h);
        } else {
            e->setGeometry(inner);
        }
    }
}

void AppTextField::mousePressEvent(QMouseEvent* event) {
    // A press on the padding focuses the input, as a press on the text does.
    if (QWidget* e = editor(); e && isEnabled())
        e->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void AppTextField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        applyColors();
        update();
    }
    QWidget::changeEvent(event);
}

bool AppTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    return QWidget::eventFilter(watched, event);
}

} // namespace orvo
