#pragma once

#include "widgets/badge/badge_hover_widget.h"

#include <QString>

namespace orvo {

// A clickable frame around a picture of a settings form (an avatar, a banner, a server icon): while the
// pointer is over it, a dark cover with a short text ("更换头像") fades in over 200 ms. The
// picture takes no pointer input itself; a click on the frame emits clicked().
class PictureChangeCover : public BadgeHoverWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, Rounded };

    PictureChangeCover(QWidget* picture, QString text, Shape shape, QWidget* parent = nullptr);

    QWidget* picture() const { return m_picture; }
    QString text() const { return m_text; }
    // The cover's opacity now (0 hidden, 1 fully faded in).
    qreal coverOpacity() const { return hoverProgress(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_picture;
    QWidget* m_cover;
    QString m_text;
};

} // namespace orvo
