#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>

class QLabel;
class QPainter;

namespace orvo {

// The invitation as the invited user sees it: the inviter, the server with its counts, and the
// caller's buttons at the bottom. At most 480 wide; every text is plain.
class ChannelInviteCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 480;

    // The card takes `actions` (may be null).
    ChannelInviteCard(const QString& nickname, const QString& headPortrait, const QString& channelName,
                      const QString& channelIcon, qint64 channelOnlineNum, qint64 channelNum,
                      QWidget* actions, QWidget* parent = nullptr);

    // The card's frame (card colour, thin border, corner radius 8, soft shadow) inside `outer`, and
    // the room the shadow takes around it; the invitation page's status cards share it.
    static void paintFrame(QPainter& painter, const QRectF& outer);
    static QMargins frameMargins();

    QLabel* inviterLabel() const { return m_inviter; }
    QLabel* channelNameLabel() const { return m_channelName; }
    QLabel* onlineLabel() const { return m_online; }
    QLabel* membersLabel() const { return m_members; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_inviter = nullptr;
    QLabel* m_channelName = nullptr;
    QLabel* m_online = nullptr;
    QLabel* m_members = nullptr;
};

} // namespace orvo
