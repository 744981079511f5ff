#pragma once

#include "foundation/guard.h"
#include "utils/image_source.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace orvo {

// One picture of a widget, fetched through the shared ImageLoader. A new source replaces the
// old one; an answer for a source no longer wanted is dropped. `changed` fires when the picture
// arrives or fails, so the owner repaints.
class RemotePicture : public QObject {
    Q_OBJECT
public:
    enum class State { None, Loading, Ready, Failed };

    explicit RemotePicture(QObject* parent = nullptr);

    // Loads `source` at `deviceSize` device pixels. A source of kind None fails at once. The same
    // request again keeps what is there.
    void load(const ImageSource& source, QSize deviceSize,
              Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding);
    // The same for an address from the backend or another user: a web source, nothing else.
    void load(const QString& address, QSize deviceSize,
              Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding) {
        load(ImageSource::web(address), deviceSize, mode);
    }
    // Forgets the picture (state None).
    void clear();

    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    bool hasFailed() const { return m_state == State::Failed; }
    const QImage& image() const { return m_image; }
    const QString& source() const { return m_source.text(); }

    // Draws `image` scaled to cover `target`, cut to it.
    static void paintCover(QPainter& painter, const QImage& image, const QRectF& target);
    // Draws `image` scaled to fit inside `target`, centred.
    static void paintContain(QPainter& painter, const QImage& image, const QRectF& target);

signals:
    void changed();

private:
    QCoro::Task<> run(ImageSource source, QSize size, Qt::AspectRatioMode mode, std::uint64_t ticket);

    Generation m_generation;
    State m_state = State::None;
    QImage m_image;
    ImageSource m_source;
    QSize m_size;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatioByExpanding;
};

} // namespace orvo
