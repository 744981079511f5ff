#pragma once

#include "widgets/form/tinted_icon.h"

#include <QString>
#include <QWidget>

namespace orvo {

class RemotePicture;

// The picture of a settings field (a server's icon or cover): a circle or a rounded box in the
// card colour with a divider border, showing the picture cropped to fill it, or a camera icon
// while there is none (or it cannot be loaded). Sources are backend addresses, loaded only from
// the web.
class PictureSpot : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Circle, Rounded };

    PictureSpot(Shape shape, QSize size, QWidget* parent = nullptr);

    void setSource(const QString& source);
    const QString& source() const { return m_source; }
    bool showsPicture() const;

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
    QSize m_size;
    QString m_source;
    RemotePicture* m_picture;
    TintedIcon m_camera;
};

} // namespace orvo
