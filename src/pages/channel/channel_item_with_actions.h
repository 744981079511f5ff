#pragma once

#include "models/channel/channel.h"
#include "widgets/form/tinted_icon.h"

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

namespace orvo {

class CustomTooltip;

// What every row of one tree paints with: the drawings, rendered once per colour and size for all
// of them, and the fonts.
struct ChannelRowStyle {
    ChannelRowStyle();
    TintedIcon hashSign;
    TintedIcon microphone;
    TintedIcon mutedMark;
    QFont title;
    QFont subtitle;
    QFont badge;
};

// A small icon button of the channel rows: the icon at 16 px in the text colour, with its hint
// 16 px below while the pointer rests on it. A click runs the action and stays its own.
class ActionIcon : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 16;

    ActionIcon(QString icon, std::function<void()> action, QWidget* parent = nullptr);
    // The icon wrapped in its hint: the widget to place.
    static CustomTooltip* withTooltip(QString icon, const QString& tooltip, std::function<void()> action,
                                      QWidget* parent);

    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TintedIcon m_icon;
    std::function<void()> m_action;
    bool m_pressed = false;
};

// One sub-channel row of the channel tree: its type icon (a microphone for voice, else a hash
// sign), its name, for text sub-channels the last message, and at the right, while the pointer is
// over it and the user is a member, the invite and edit actions his powers allow; else the
// do-not-disturb mark of a muted sub-channel; then the unread badge ("99+" from 100 on). A left
// click opens it; a right click anywhere on it is its own (the section around never sees it).
class ChannelItemWithActions : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    static constexpr int kHeightWithMessage = 52;

    struct Actions {
        std::function<void()> onTap;
        std::function<void(QPoint globalPos)> onSecondaryTapDown;
        std::function<void()> onInvite;
        std::function<void()> onSettings;
    };

    ChannelItemWithActions(ChannelSon channelSon, Actions actions, std::shared_ptr<ChannelRowStyle> style,
                           QWidget* parent = nullptr);

    const ChannelSon& channelSon() const { return m_son; }
    void setChannelSon(ChannelSon channelSon);
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isMember() const { return m_member; }
    void setMember(bool member);
    qint64 unreadCount() const { return m_unread; }
    void setUnreadCount(qint64 count);
    bool isMuted() const { return m_muted; }
    void setMuted(bool muted);

    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);

    // What the row shows now.
    bool showsSubtitle() const;
    bool showsMuteMark() const { return m_muted && !m_hovered; }
    QString badgeText() const;
    // The shown hover actions (null while hidden).
    CustomTooltip* inviteAction() const;
    CustomTooltip* editAction() const;
    // The trailing parts' boxes, in row coordinates (empty when not shown).
    QRect muteMarkRect() const;
    QRect badgeRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshActions();
    void layoutTrailing();
    int trailingLeft() const;

    ChannelSon m_son;
    Actions m_actions;
    std::shared_ptr<ChannelRowStyle> m_style;
    bool m_selected = false;
    bool m_member = false;
    qint64 m_unread = 0;
    bool m_muted = false;
    bool m_hovered = false;
    bool m_pressed = false;
    CustomTooltip* m_invite = nullptr; // made on the first hover
    CustomTooltip* m_edit = nullptr;
    QRect m_muteRect;
    QRect m_badgeRect;
    int m_trailingLeft = 0;
};

} // namespace orvo
