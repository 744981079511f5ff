#pragma once

#include <QVariantAnimation>
#include <QWidget>
#include <chrono>

namespace orvo {

// A clickable frame around a picture of the personal settings page (avatar, banner): while the
// pointer is over it, a dark cover with a short text ("更换头像") fades in over 200 ms. The
// picture takes no pointer input itself; a click on the frame emits clicked().
class PictureChangeCover : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, Rounded };

    PictureChangeCover(QWidget* picture, QString text, Shape shape, QWidget* parent = nullptr);

    QWidget* picture() const { return m_picture; }
    QString text() const { return m_text; }
    bool isHovered() const { return m_hovered; }
    // The cover's opacity now (0 hidden, 1 fully faded in).
    qreal coverOpacity() const;
    void setFadeDuration(std::chrono::milliseconds duration);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fadeTo(qreal target);

    QWidget* m_picture;
    QWidget* m_cover;
    QString m_text;
    Shape m_shape;
    bool m_hovered = false;
    QVariantAnimation m_fade;
};

} // namespace orvo
