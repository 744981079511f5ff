#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace orvo {

class RemotePicture;

// The round picture shown wherever a user or a conversation is shown. An address ending in
// ".svg" (any case) is drawn as an SVG picture fitted into the circle, any other as a raster
// picture cropped to fill it; while it loads, or when it cannot be loaded, the default picture
// (the person or group icon on the card colour) stands in. With an online state a dot sits at
// the bottom right: 25 % of the size, green online and grey offline, with a card-coloured
// border 5 % of the size wide.
class UserAvatar : public QWidget {
    Q_OBJECT
public:
    UserAvatar(QString imageUrl, qreal size, std::optional<bool> online = std::nullopt,
               std::function<void()> onTap = {}, QString kind = QStringLiteral("person"),
               QWidget* parent = nullptr);
    ~UserAvatar() override;

    void setImageUrl(QString imageUrl);
    void setOnline(std::optional<bool> online);
    void setAvatarSize(qreal size);
    void setOnTap(std::function<void()> onTap);
    void setKind(QString kind);

    const QString& imageUrl() const { return m_url; }
    qreal avatarSize() const { return m_size; }
    std::optional<bool> online() const { return m_online; }
    bool isGroup() const { return m_kind == QLatin1String("group"); }
    // The loaded picture is drawn (not the default picture).
    bool showsPicture() const;
    // The picture is still on its way.
    bool isLoadingPicture() const;

    static bool isSvgAddress(const QString& imageUrl);
    // The dot's box inside an avatar of `size` (its border is drawn inside the box).
    static QRectF onlineDotRect(qreal size);
    static qreal onlineDotBorder(qreal size);
    static QColor onlineDotColor(bool online);

    // Paints an avatar into `rect` as the widget looks, straight from the shared image cache, for
    // painted lists: the picture once it is cached (asked for at the first paint; the loader's
    // `loaded` tells when to paint again), the default picture until then and when it fails.
    static void paint(QPainter& painter, const QRectF& rect, const QString& imageUrl,
                      std::optional<bool> online = std::nullopt, bool group = false);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void loadPicture();

    QString m_url;
    qreal m_size;
    std::optional<bool> m_online;
    std::function<void()> m_onTap;
    QString m_kind;
    RemotePicture* m_picture;
};

} // namespace orvo
