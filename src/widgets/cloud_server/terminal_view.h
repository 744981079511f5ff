#pragma once

#include "models/cloud_server/terminal_controller.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

class QScrollBar;

namespace orvo {

class TerminalBuffer;
struct TerminalAttributes;

// A read-only view of a terminal buffer: the dark console scheme, wide characters over two
// columns, a scrollbar over scrollback and screen that follows new output unless the user scrolled
// up, drag to select and a right click to copy. Keys go nowhere. It sizes the emulator to
// itself and repaints once per frame however many writes arrive. A list refresh destroys the
// buffer, so both are held weakly.
class TerminalView : public QWidget {
    Q_OBJECT
public:
    TerminalView(TerminalBuffer* buffer, TerminalController* controller, QWidget* parent = nullptr);

    static constexpr int kVerticalMargin = 12;
    static constexpr int kFontPixelSize = 14;

    // The buffer line shown in the first row.
    int topLine() const;
    bool followsOutput() const { return m_followOutput; }
    QSize cellSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void sizeEmulator();
    void syncScrollBar();
    TerminalPoint pointAt(QPointF position) const;
    void copySelection();
    const QFont& fontFor(const TerminalAttributes& attributes) const;

    QPointer<TerminalBuffer> m_buffer;
    QPointer<TerminalController> m_controller;
    QScrollBar* m_scrollBar = nullptr;
    QFont m_fonts[4]; // regular, bold, italic, bold italic
    qreal m_cellWidth = 8;
    int m_lineHeight = 17;
    int m_ascent = 13;
    bool m_followOutput = true;
    qint64 m_shownFirstLine = 0; // the buffer's first line number at the last sync
};

} // namespace orvo
