#pragma once

#include <QWidget>

namespace orvo {

// The sign-in page's own window strip over both panels: 32 px high and transparent, it moves the
// borderless window when dragged; the cross 8 px from the top and 24 px from the right edge
// closes the window (the window gets its usual close request, so the exit flow decides).
class LoginTitleStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    explicit LoginTitleStrip(QWidget* parent = nullptr);

    QRect closeButtonRect() const;

signals:
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hoverClose = false;
    bool m_pressClose = false;
};

} // namespace orvo
