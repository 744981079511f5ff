#pragma once

#include "widgets/chat/chat_row_delegate.h"

#include <QCache>
#include <QFont>
#include <QString>

class QTextLayout;

namespace orvo {

class RemotePicture;

// The plain painter of the chat history's rows: the header, the date dividers, and for each
// group its author's name and time above the plain text of each content, with the failure text
// of a message that could not be sent. Wrapped texts are laid out once per text and width and
// kept in a least-recently-used cache of at most kLayoutCacheCap layouts.
class PlainChatRowDelegate : public ChatRowDelegate {
    Q_OBJECT
public:
    static constexpr int kLayoutCacheCap = 256;
    // Parts of a row under the mouse.
    enum Part { Nothing = 0, ContentPart = 1 };

    explicit PlainChatRowDelegate(QObject* parent = nullptr);
    ~PlainChatRowDelegate() override;

    int estimateHeight(const ChatRow& row, int width) const override;
    int heightForWidth(const ChatRow& row, int width) override;
    void paint(QPainter& painter, const ChatRow& row, const QSize& size, const ChatRowState& state) override;
    ChatRowHit hitTest(const ChatRow& row, const QSize& size, const QPoint& pos) override;

    int layoutCacheSize() const { return m_layouts.size(); }

    struct LayoutKey {
        QString text;
        int width = 0;
        int kind = 0; // a FontRole, or kContentKind for a content's stored text
        bool operator==(const LayoutKey&) const = default;
    };

private:
    enum FontRole { Body, Name, Small, Title, Subtitle, FontRoles };
    static constexpr int kContentKind = FontRoles;

    // The wrapped layout of `text` in font `role` at `width`; null for an empty text.
    const QTextLayout* layout(const QString& text, FontRole role, int width);
    // The layout of what a content shows, found by its stored text: it is read only once.
    const QTextLayout* contentLayout(const ChatMessageContent* content, int width);
    const QTextLayout* store(const LayoutKey& key, const QString& text, FontRole role);
    static int heightOf(const QTextLayout* layout);
    // The height of a content's text block (its padding included) and of a failure line.
    int contentHeight(const ChatRow& row, int width);
    int failureHeight(const ChatRow& row) const;
    int headerHeight(const ChatRow& row, int width);

    void paintHeader(QPainter& p, const ChatRow& row, const QSize& size);
    void paintDivider(QPainter& p, const ChatRow& row, const QSize& size);
    void paintHead(QPainter& p, const ChatRow& row, const QSize& size, const ChatRowState& state);
    void paintContentRow(QPainter& p, const ChatRow& row, const QSize& size, const ChatRowState& state);
    // The content's text block at `topLeft`, highlighted while hovered; its height.
    int paintContent(QPainter& p, const ChatRow& row, QPoint topLeft, int width, bool hovered);
    void paintFailure(QPainter& p, const ChatRow& row, QPoint topLeft, int width);

    QRect contentRect(const ChatRow& row, const QSize& size);

    QFont m_fonts[FontRoles];
    int m_lineHeights[FontRoles] = {};
    QCache<LayoutKey, QTextLayout> m_layouts{kLayoutCacheCap};
    RemotePicture* m_headerPicture;
};

size_t qHash(const PlainChatRowDelegate::LayoutKey& key, size_t seed = 0);

} // namespace orvo
