#pragma once

#include "models/cloud_server/integration_package.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace orvo {

class CloudServerIntegrationLikeApi;
class CoverPicture;
class ServersApi;
class Spinner;
class UserAvatar;
class VoteControl;

// The integration package a server runs, above the reinstall form: a banner with the package's
// picture, name, test verdict, the first line of its introduction and the companion client's
// link; under it the votes (one request per tap, by the server's id, counts following the taps
// at once), the core and the version, with the author's avatar and tag between the two. A
// spinner while the package loads; nothing when it fails or carries no integration. A card
// loads once: a changed package is a new card.
class PackageInfoCard : public QWidget {
    Q_OBJECT
public:
    explicit PackageInfoCard(const QString& serverId, QWidget* parent = nullptr);
    ~PackageInfoCard() override;

    bool isLoading() const { return m_loading; }
    const std::optional<IntegrationPackage>& package() const { return m_package; }
    // There is an integration to show.
    bool showsPackage() const;
    bool isLiked() const { return m_liked; }
    bool isDisliked() const { return m_disliked; }
    // The counts as shown: the package's totals moved by the taps since it loaded.
    qint64 likeCount() const;
    qint64 dislikeCount() const;
    // The first line of the introduction.
    QString introductionLine() const;
    VoteControl* likeControl() const { return m_like; }
    VoteControl* dislikeControl() const { return m_dislike; }
    QRect clientLinkRect() const;

    void _handleLike();
    void _handleDislike();
    void _launchClientUrl(const QString& address);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QCoro::Task<> _fetchPackageInfo();
    void applyState();
    void placeChildren();
    QRectF bannerRect() const;
    QRectF statsRect() const;
    void paintBanner(QPainter& p, const CloudServerIntegration& integration);
    void paintStats(QPainter& p, const CloudServerIntegration& integration);

    QString m_serverId;
    std::unique_ptr<ServersApi> m_servers;
    std::unique_ptr<CloudServerIntegrationLikeApi> m_likes;
    bool m_liked = false;
    bool m_disliked = false;
    bool m_loading = true;
    std::optional<IntegrationPackage> m_package;
    Spinner* m_spinner;
    CoverPicture* m_picture;
    UserAvatar* m_avatar;
    VoteControl* m_like;
    VoteControl* m_dislike;
};

// One vote icon of the package card over its count, with its title above: filled in its colour
// while set; outlined, in its colour at 70 % under the pointer and in the secondary text colour
// otherwise; growing to 1.2 times over 200 ms under the pointer.
class VoteControl : public QWidget {
    Q_OBJECT
public:
    VoteControl(const QString& title, const QString& icon, QColor color, std::function<void()> onTap,
                QWidget* parent = nullptr);
    ~VoteControl() override;

    void setState(bool set, qint64 count);
    bool isSet() const { return m_set; }
    qint64 count() const { return m_count; }
    bool isHovered() const { return m_hovered; }
    qreal scale() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Icons;
    QString m_title;
    std::unique_ptr<Icons> m_icons;
    QColor m_color;
    std::function<void()> m_onTap;
    bool m_set = false;
    bool m_hovered = false;
    qint64 m_count = 0;
    QVariantAnimation* m_grow;
};

} // namespace orvo
