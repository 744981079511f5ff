#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>

namespace orvo {

struct ChatMessageContent;

// The joins of the chat history's invitation cards, with their flags per message id and content
// index. It lives as long as its chat view: "the card is still shown" is this object being alive.
// A press while a card joins is ignored.
class InviteCardJoins : public QObject {
    Q_OBJECT
public:
    explicit InviteCardJoins(QWidget* view);

    static QString keyOf(const QString& messageId, int contentIndex);
    bool isJoining(const QString& key) const { return m_joining.contains(key); }
    // The join button of the card `content` (the message's content at `key`) was pressed.
    void press(const QString& key, const ChatMessageContent& content);

signals:
    // A card's flag changed: the view repaints.
    void changed();

private:
    QCoro::Task<> joinChannel(QString key, QString code);
    QCoro::Task<> joinRoom(QString key, QString shareCode);
    void setJoining(const QString& key, bool joining);

    QWidget* m_view;
    QSet<QString> m_joining;
};

} // namespace orvo
