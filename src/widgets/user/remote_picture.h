#pragma once

#include "foundation/guard.h"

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

    // Loads `source` at `deviceSize` device pixels. An empty or unsupported source fails at once.
    // The same request again keeps what is there.
    void load(const QString& source, QSize deviceSize,
              Qt::AspectRatioMode mode = Qt::KeepAspectRatioByExpanding);
    // Forgets the picture (state None).
    void clear();

    State state() const { return m_state; }
    bool isReady() const { return m_state == State::Ready; }
    bool hasFailed() const { return m_state == State::Failed; }
    const QImage& image() const { return m_image; }
    const QString& source() const { return m_source; }

    // Draws `image` scaled to cover `target`, cut to it.
    static void paintCover(QPainter& painter, const QImage& image, const QRectF& target);
    // Draws `image` scaled to fit inside `target`, centred.
    static void paintContain(QPainter& painter, const QImage& image, const QRectF& target);

signals:
    void changed();

private:
    QCoro::Task<> run(QString source, QSize size, Qt::AspectRatioMode mode, std::uint64_t ticket);

    Generation m_generation;
    State m_state = State::None;
    QImage m_image;
    QString m_source;
    QSize m_size;
    Qt::AspectRatioMode m_mode = Qt::KeepAspectRatioByExpanding;
};

} // namespace orvo
