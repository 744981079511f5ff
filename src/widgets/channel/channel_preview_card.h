#pragma once

#include "models/channel/channel_badge.h"

#include <QBrush>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QHBoxLayout;

namespace orvo {

class RemotePicture;
class RichTextViewer;
class ThemedLabel;

// How a server presents itself: a banner, a round avatar over banner and body, the name, badges
// and level, the introduction and the member counts, on the server's own colours. Used by the
// recommended servers and as the live preview of a server's settings.
class ChannelPreviewCard : public QWidget {
    Q_OBJECT
public:
    struct Content {
        std::optional<QString> icon;
        QString name;
        std::optional<QString> background;
        QList<ChannelBadge> badges;
        std::optional<qint64> level;
        std::optional<QString> introduction;
        // Preset colour texts: one fills the body, more form a top-left to bottom-right gradient.
        QStringList backgroundColors;
        // Preset colour text of the introduction; empty or unreadable: the theme's text colour.
        QString fontColor;
        std::optional<qint64> onlineCount;
        std::optional<qint64> memberCount;
    };

    static constexpr int kBannerHeight = 120;

    // Without a width the card is as wide as its place allows.
    ChannelPreviewCard(Content content, std::optional<int> width, int height,
                       std::function<void()> onTap = {}, QWidget* parent = nullptr);
    ~ChannelPreviewCard() override;

    void setContent(Content content);
    const Content& content() const { return m_content; }

    // The character of the avatar without an icon: the name's first user-perceived character,
    // upper-cased, or "?" for an empty name.
    static QString avatarLetter(const QString& name);
    // The readable body colours, in order; unreadable pieces are skipped.
    const QList<QColor>& bodyColors() const { return m_colors; }
    bool hasTapAction() const { return bool(m_onTap); }
    RichTextViewer* introductionView() const { return m_introduction; }
    // The counts line ("3 人在线" … "10 位成员"), null without both counts.
    QLabel* onlineLabel() const { return m_online; }
    QLabel* memberLabel() const { return m_members; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void updateBrushes();
    QRectF avatarRect() const;

    Content m_content;
    std::function<void()> m_onTap;
    QList<QColor> m_colors;
    QBrush m_bodyBrush;
    QWidget* m_column = nullptr;
    RichTextViewer* m_introduction = nullptr;
    QLabel* m_online = nullptr;
    QLabel* m_members = nullptr;
    RemotePicture* m_banner;
    RemotePicture* m_icon;
};

} // namespace orvo
