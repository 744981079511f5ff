#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class QImage;
class QPainter;

namespace orvo {

class RemotePicture;

// A channel server's square icon with 12 px rounded corners: its picture cropped to fill, or,
// without one (or when it fails), the first character of its name on the theme's background.
// Muted servers carry a small notifications-off mark in the bottom right corner.
class ChannelTextIcon : public QWidget {
    Q_OBJECT
public:
    ChannelTextIcon(QString channelName, qreal size, std::optional<QString> channelIcon = std::nullopt,
                    bool isMuted = false, QWidget* parent = nullptr);
    ~ChannelTextIcon() override;

    void setChannel(QString channelName, std::optional<QString> channelIcon);
    void setMuted(bool muted);
    void setIconSize(qreal size);

    // The first user-perceived character of the name (a whole emoji or combined character), or
    // "#" for an empty name.
    static QString fallbackText(const QString& channelName);

    // The picture is shown (not the character).
    bool showsPicture() const;
    bool isMuted() const { return m_muted; }
    qreal iconSize() const { return m_size; }

    QSize sizeHint() const override;

    // Paints the icon into `rect` as the widget looks (not muted), straight from the shared image
    // cache, for painted lists: the picture once it is cached (the loader's `loaded` tells when to
    // paint again), the first character until then.
    static void paint(QPainter& painter, const QRectF& rect, const QString& channelName,
                      const QString& channelIcon);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static void drawIcon(QPainter& p, const QRectF& box, const QString& name, const QImage& picture,
                         bool muted);
    void loadPicture();

    QString m_name;
    qreal m_size;
    std::optional<QString> m_icon;
    bool m_muted;
    RemotePicture* m_picture;
};

} // namespace orvo
