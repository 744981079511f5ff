#include "widgets/cloud_server/terminal_view.h"

#include "models/cloud_server/cloud_server_colors.h"
#include "models/cloud_server/terminal_buffer.h"
#include "services/clipboard_text.h"
#include "widgets/cloud_server/texts.h"
#include "widgets/toast_manager.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace orvo {

namespace c = cloud_server_colors;

namespace {

QColor colorOf(const TerminalColor& color, QRgb fallback) {
    switch (color.kind) {
    case TerminalColor::Kind::Ansi:
        return QColor::fromRgb(c::kTerminalPalette[color.index & 15]);
    case TerminalColor::Kind::Rgb:
        return QColor::fromRgb(color.rgb);
    case TerminalColor::Kind::Default:
        break;
    }
    return QColor::fromRgba(fallback);
}

QFont terminalFont(bool bold, bool italic) {
    QFont font;
    // The platform's monospace font; DejaVu Sans Mono where it lacks a glyph, then the CJK
    // monospace family for the wide characters.
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                      QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setKerning(false);
    font.setPixelSize(TerminalView::kFontPixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

TerminalView::TerminalView(TerminalBuffer* buffer, TerminalController* controller, QWidget* parent)
    : QWidget(parent), m_buffer(buffer), m_controller(controller),
      m_scrollBar(new QScrollBar(Qt::Vertical, this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::IBeamCursor);
    for (int i = 0; i < 4; ++i)
        m_fonts[i] = terminalFont(i & 1, i & 2);
    const QFontMetricsF metrics(m_fonts[0]);
    // The advance a run of text really takes per character, hinting included, so that runs,
    // backgrounds and wide cells stay on one grid.
    m_cellWidth = metrics.horizontalAdvance(QString(100, u'M')) / 100;
    m_lineHeight = qRound(kFontPixelSize * 1.2);
    m_ascent = qRound((m_lineHeight - metrics.height()) / 2 + metrics.ascent());
    m_scrollBar->setCursor(Qt::ArrowCursor);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_followOutput = value >= m_scrollBar->maximum();
        update();
    });
    if (m_buffer)
        m_shownFirstLine = m_buffer->firstLineNumber();
    if (m_buffer)
        connect(m_buffer, &TerminalBuffer::changed, this, [this] {
            syncScrollBar();
            update();
        });
    if (m_controller)
        connect(m_controller, &TerminalController::selectionChanged, this, qOverload<>(&QWidget::update));
    syncScrollBar();
}

int TerminalView::topLine() const {
    return m_scrollBar->value();
}

QSize TerminalView::cellSize() const {
    return QSize(qRound(m_cellWidth), m_lineHeight);
}

void TerminalView::sizeEmulator() {
    if (!m_buffer)
        return;
    const int textWidth = width() - m_scrollBar->sizeHint().width();
    const int columns = int(std::floor(textWidth / m_cellWidth));
    const int rows = (height() - 2 * kVerticalMargin) / m_lineHeight;
    // A view not laid out yet has no size to give: narrowing the screen to it would cut every
    // line on it.
    if (rows < 1 || columns < 2)
        return;
    m_buffer->resize(rows, columns);
    syncScrollBar();
}

void TerminalView::syncScrollBar() {
    if (!m_buffer) {
        m_scrollBar->setRange(0, 0);
        return;
    }
    // Dropped scrollback moves the lines up; a user who scrolled up keeps seeing the same lines.
    const qint64 firstLine = m_buffer->firstLineNumber();
    const int shift = int(firstLine - m_shownFirstLine);
    m_shownFirstLine = firstLine;
    const int value = m_scrollBar->value() - shift;
    const bool follow = m_followOutput;
    const QSignalBlocker blocker(m_scrollBar);
    m_scrollBar->setRange(0, m_buffer->scrollbackCount());
    m_scrollBar->setPageStep(m_buffer->rows());
    m_scrollBar->setValue(follow ? m_scrollBar->maximum() : value);
    m_followOutput = follow || m_scrollBar->value() >= m_scrollBar->maximum();
}

void TerminalView::resizeEvent(QResizeEvent*) {
    const int barWidth = m_scrollBar->sizeHint().width();
    m_scrollBar->setGeometry(width() - barWidth, 0, barWidth, height());
    sizeEmulator();
}

void TerminalView::showEvent(QShowEvent*) {
    // Another view of the same buffer may have sized it meanwhile.
    sizeEmulator();
}

const QFont& TerminalView::fontFor(const TerminalAttributes& attributes) const {
    return m_fonts[(attributes.bold ? 1 : 0) | (attributes.italic ? 2 : 0)];
}

void TerminalView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgba(c::kTerminalBackground));
    if (!m_buffer)
        return;
    const int top = topLine();
    const int rows = std::min(m_buffer->rows(), m_buffer->lineCount() - top);
    const int textRight = width() - m_scrollBar->width();
    const QColor selection = QColor::fromRgba(c::kTerminalSelection);
    for (int row = 0; row < rows; ++row) {
        const int index = top + row;
        const TerminalLine line = m_buffer->line(index);
        const int y = kVerticalMargin + row * m_lineHeight;
        int column = 0;
        for (const TerminalRun& run : line.runs) {
            const TerminalAttributes& a = run.attributes;
            QColor fg = colorOf(a.foreground, c::kTerminalForeground);
            QColor bg = colorOf(a.background, c::kTerminalBackground);
            if (a.reverse)
                std::swap(fg, bg);
            const QRectF box(column * m_cellWidth, y, run.columns() * m_cellWidth, m_lineHeight);
            if (a.reverse || a.background.kind != TerminalColor::Kind::Default)
                p.fillRect(box, bg);
            p.setPen(fg);
            p.setFont(fontFor(a));
            const qreal baseline = y + m_ascent;
            if (run.cellWidth == 1 || run.cells == 1) {
                p.drawText(QPointF(box.left(), baseline), run.text);
            } else {
                // Wide glyphs of a fallback font need not be two cells wide: each is placed on its cell.
                for (int i = 0; i < run.cells; ++i)
                    p.drawText(QPointF(box.left() + i * 2 * m_cellWidth, baseline), QString(run.text.at(i)));
            }
            if (a.underline)
                p.drawLine(QPointF(box.left(), baseline + 2), QPointF(box.right(), baseline + 2));
            if (a.strike)
                p.drawLine(QPointF(box.left(), y + m_lineHeight / 2.0),
                           QPointF(box.right(), y + m_lineHeight / 2.0));
            column += run.columns();
        }
        if (m_controller) {
            const auto [from, to] = m_controller->selectedColumns(m_buffer->firstLineNumber() + index);
            if (from < to) {
                const qreal right =
                    std::min<qreal>(textRight, std::min(to, m_buffer->columns()) * m_cellWidth);
                p.fillRect(QRectF(from * m_cellWidth, y, right - from * m_cellWidth, m_lineHeight),
                           selection);
            }
        }
    }
    const int cursorIndex = m_buffer->scrollbackCount() + m_buffer->cursorRow();
    if (m_buffer->cursorVisible() && cursorIndex >= top && cursorIndex < top + rows) {
        const int y = kVerticalMargin + (cursorIndex - top) * m_lineHeight;
        p.fillRect(QRectF(m_buffer->cursorColumn() * m_cellWidth, y + m_lineHeight - 2, m_cellWidth, 2),
                   selection);
    }
}

TerminalPoint TerminalView::pointAt(QPointF position) const {
    if (!m_buffer)
        return {};
    const int column = std::clamp(int(std::lround(position.x() / m_cellWidth)), 0, m_buffer->columns());
    const int row = std::clamp(int(std::floor((position.y() - kVerticalMargin) / m_lineHeight)), 0,
                               std::max(0, m_buffer->rows() - 1));
    return TerminalPoint{m_buffer->firstLineNumber() + topLine() + row, column};
}

void TerminalView::mousePressEvent(QMouseEvent* event) {
    if (!m_controller)
        return;
    if (event->button() == Qt::LeftButton)
        m_controller->startSelection(pointAt(event->position()));
    else if (event->button() == Qt::RightButton)
        copySelection();
}

void TerminalView::mouseMoveEvent(QMouseEvent* event) {
    if (m_controller && (event->buttons() & Qt::LeftButton))
        m_controller->extendSelection(pointAt(event->position()));
}

void TerminalView::wheelEvent(QWheelEvent* event) {
    QCoreApplication::sendEvent(m_scrollBar, event);
}

void TerminalView::copySelection() {
    if (!m_buffer || !m_controller->hasSelection())
        return;
    ClipboardText::instance().setText(m_controller->selectedText(*m_buffer));
    m_controller->clearSelection();
    ToastManager::showSuccess(cloud_server_widget_texts::kCopied);
}

} // namespace orvo
