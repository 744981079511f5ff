#pragma once

#include "widgets/user/remote_picture.h"

#include <QObject>
#include <QSize>
#include <QTimer>

class QPainter;
class QRectF;
class QWidget;

namespace orvo {

// A picture that covers (or fits into) a box whose size follows the layout (a card, a slide). It is
// fetched through the shared ImageLoader, scaled there once to the box's device size; while the
// box is being resized the last picture is drawn stretched, and the new size is asked for once
// the size has rested for a moment. Repaints its owner when the picture arrives or fails.
class CoverPicture : public QObject {
    Q_OBJECT
public:
    enum class Fit { Cover, Contain };

    explicit CoverPicture(QWidget* owner, Fit fit = Fit::Cover);

    // An address from the backend: a web source, nothing else.
    void setAddress(const QString& address) { setSource(ImageSource::web(address)); }
    void setSource(const ImageSource& source);
    // The box in the owner's logical pixels.
    void setBoxSize(QSize size);

    RemotePicture::State state() const { return m_picture->state(); }
    // Failed for good: the address is broken (a picture of another size may still show).
    bool hasFailed() const { return m_picture->hasFailed() && m_shown.isNull(); }
    // Draws the picture over `target`, cut to cover it (Cover), or whole inside it, centred
    // (Contain); false when there is nothing to draw yet.
    bool paint(QPainter& painter, const QRectF& target) const;
    // The natural proportion of the picture shown (width over height); 0 before one arrived.
    qreal aspectRatio() const;

private:
    void request();
    void keep();

    QWidget* m_owner;
    Fit m_fit;
    RemotePicture* m_picture;
    ImageSource m_source;
    QSize m_box;
    QImage m_shown; // the last picture of this address, drawn while another size loads
    QTimer m_settle;
};

} // namespace orvo
