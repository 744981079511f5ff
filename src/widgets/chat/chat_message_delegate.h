#pragma once

#include "widgets/chat/chat_row_delegate.h"

namespace orvo {

class ChatBeginPainter;
class ChatRowResources;

// The painter of the chat history's rows: the header (ChatBeginPainter) and the rows of each
// message group (ChatMessageGroupWidget), with the shared text layouts, pictures and avatars of
// ChatRowResources. Pictures that arrive lay the rows out again; a click on a message picture
// opens it in the image viewer over the view's window.
class ChatMessageDelegate : public ChatRowDelegate {
    Q_OBJECT
public:
    explicit ChatMessageDelegate(QObject* parent = nullptr);
    ~ChatMessageDelegate() override;

    int estimateHeight(const ChatRow& row, int width) const override;
    int heightForWidth(const ChatRow& row, int width) override;
    void paint(QPainter& painter, const ChatRow& row, const QSize& size, const ChatRowState& state) override;
    ChatRowHit hitTest(const ChatRow& row, const QSize& size, const QPoint& pos) override;
    std::optional<ChatRowSelectable> selectableAt(const ChatRow& row, const QSize& size,
                                                  const QPoint& pos) override;
    std::optional<ChatRowSelectable> selectable(const ChatRow& row, const QSize& size, int part) override;
    QRect animatedRect(const ChatRow& row, const QSize& size) override;
    void imageClicked(const QString& address) override;

    ChatRowResources& resources() const { return *m_resources; }
    int layoutCacheSize() const;

private:
    ChatRowResources* m_resources;
    ChatBeginPainter* m_header;
};

} // namespace orvo
