#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <functional>

namespace orvo {

// A monochrome icon drawn in one colour, read at painting time so it follows the theme.
class DialogIcon : public QWidget {
    Q_OBJECT
public:
    using ColorSource = std::function<QColor()>;

    DialogIcon(QIcon icon, int size, ColorSource color, QWidget* parent = nullptr);

    void setIcon(QIcon icon);
    void setColor(ColorSource color);
    QSize sizeHint() const override { return QSize(m_size, m_size); }

    // `icon` at `size` logical pixels with every pixel painted in `color`, keeping its alpha.
    static QPixmap tinted(const QIcon& icon, int size, const QColor& color, qreal devicePixelRatio);

    // The icons of the dialogs themselves.
    static QIcon closeIcon();
    static QIcon downloadIcon();
    static QIcon errorIcon();
    static QIcon questionIcon();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
    int m_size;
    ColorSource m_color;
};

} // namespace orvo
