#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace orvo {

// The one borderless top-level window. Its content (the router shell with the overlay host
// above it) is set with setContent; a thin border around it lets the user resize the window
// from its edges, and the title bar starts window moves through windowHandle()->startSystemMove().
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kResizeBorder = 4;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Replaces the content; the window owns it and deletes the previous one.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    bool hasPainted() const { return m_painted; }

signals:
    // The window became the active window (the user returned to it); not emitted on leaving.
    void activated();
    void resized(QSize size);
    // Once, right after the first frame was painted and flushed.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Qt::Edges edgesAt(const QPoint& pos) const;
    void updateBorder();

    QVBoxLayout* m_layout = nullptr;
    QPointer<QWidget> m_content;
    bool m_painted = false;
    bool m_wasActive = false;
};

} // namespace orvo
