#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;

namespace orvo {

struct ChatBegin;
class ChatRowResources;
class RemotePicture;

// The header above the oldest message: the circular picture (when the header has an icon; the
// headset on the card colour while it is missing), the title and the subtitle, each wrapped.
class ChatBeginPainter : public QObject {
    Q_OBJECT
public:
    ChatBeginPainter(ChatRowResources& resources, QObject* parent = nullptr);

    int estimateHeight() const;
    int height(const ChatBegin& begin, int width) const;
    void paint(QPainter& painter, const ChatBegin& begin, const QSize& size);

signals:
    void pictureChanged();

private:
    int textHeight(const QString& text, int role, int width) const;

    ChatRowResources& m_resources;
    RemotePicture* m_picture;
};

} // namespace orvo
