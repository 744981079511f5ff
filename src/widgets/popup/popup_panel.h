#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

namespace orvo {

// The floating box of a popup: a rounded card in the theme's card colour with one soft shadow,
// holding the caller's content clipped to the rounded box. Presses on the panel stay on it.
// The widget is larger than the box by shadowMargins(), just the room the shadow needs.
class PopupPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRadius = 8;

    explicit PopupPanel(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // Hands the content back (reparented to `home`, hidden); the panel is then empty.
    QWidget* takeContent(QWidget* home);

    static QMargins shadowMargins();
    // The size of the box for its content: `width` when given (> 0), else the content's width.
    QSize boxSizeHint(int width) const;
    // Places the panel so that its box covers `box`.
    void setBoxGeometry(const QRect& box);
    QRect boxGeometry() const;

signals:
    // The content asked for another size.
    void contentResized();
    // A press and release on the shadow around the box: outside the panel for the user.
    void shadowTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void clipContent();

    QPointer<QWidget> m_content;
    bool m_shadowPressed = false;
};

} // namespace orvo
